// KestMCheck: the engine's quick check of each file named on its command line, on a read-only connection.
// It writes one line for each damaged file, its path and its findings separated by tabs, and nothing for a
// sound one. The program runs it beside itself at start, so that the check of a large file neither delays
// the start nor keeps the program from closing.
#include "shell/StartupCheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const QString &path : app.arguments().mid(1)) {
        const QStringList findings = StartupCheck::quickCheck(path);
        if (findings.isEmpty())
            continue;
        QStringList fields{path};
        for (const QString &finding : findings)
            fields << QString(finding).replace(u'\t', u' ').replace(u'\n', u' ');
        std::fputs((fields.join(u'\t') + u'\n').toUtf8().constData(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
