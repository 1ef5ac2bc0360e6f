// Build step: writes the missing data files into the given folder.
#include "DataFiles.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestm-mkdata <data folder>\n");
        return 2;
    }
    try {
        for (const QString &name : DataFiles::createMissing(QString::fromLocal8Bit(argv[1])))
            std::printf("made %s\n", name.toUtf8().constData());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "kestm-mkdata: %s\n", e.what());
        return 1;
    }
    return 0;
}
