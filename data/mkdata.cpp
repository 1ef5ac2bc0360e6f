// Build step: writes the missing data files into the given folder, the postal dictionary from the
// unpacked postal package.
#include "DataFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

// Returns 0 when done, also if nothing was missing, 1 when a file could not be made and 2 for a
// wrong number of arguments.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kestm-mkdata <data folder> <postal package folder>\n");
        return 2;
    }
    try {
        DataFiles::PostalCounts counts;
        QElapsedTimer clock;
        // Covers the whole run, so the time printed beside the dictionary includes the other two
        // files if they were made too.
        clock.start();
        const QStringList made = DataFiles::createMissing(QString::fromLocal8Bit(argv[1]),
                                                          QString::fromLocal8Bit(argv[2]), &counts);
        for (const QString &name : made)
            std::printf("made %s\n", name.toUtf8().constData());
        // The counts mean something only if the dictionary was made in this run; otherwise they
        // are still zero.
        if (made.contains(DataFiles::YubinFileName))
            std::printf("postal dictionary %s: %d entries, %d kept after the version, area and business "
                        "rows, %d duplicates, %d stored (%lld ms)\n",
                        counts.version.toUtf8().constData(), counts.entries, counts.left, counts.duplicates,
                        counts.stored, static_cast<long long>(clock.elapsed()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "kestm-mkdata: %s\n", e.what());
        return 1;
    }
    return 0;
}
