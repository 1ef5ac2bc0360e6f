#pragma once
#include <QDebug>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a poppler tool (pdfinfo, pdffonts, pdftotext, pdftoppm) and returns what it printed; the empty
// text, with a warning, when it failed.
inline QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << tool << "failed:" << p.errorString()
                             << QString::fromUtf8(p.readAllStandardError());
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}
