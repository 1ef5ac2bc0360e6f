#include "QuickCheck.h"

#include "ModKestM.h"
#include "Msg.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <unistd.h>

using namespace Qt::StringLiterals;

QuickCheck::QuickCheck(QObject *parent) : QObject(parent)
{
}

QuickCheck::~QuickCheck()
{
    if (!process)
        return;
    // Going with its window: what the check has found, or would still find, is no longer told.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        // Ended at once, but not waited for: a helper at low priority on a busy machine can take a while to
        // be gone, and closing should not. Its end is collected after this object has gone (or by the
        // system, when the program ends first).
        QProcess *ending = process;
        ending->setParent(nullptr);
        connect(ending, &QProcess::finished, ending, &QObject::deleteLater);
        ending->kill();
    }
}

bool QuickCheck::isRunning() const
{
    return process && process->state() != QProcess::NotRunning;
}

QString QuickCheck::helperPath()
{
    return QCoreApplication::applicationDirPath() + u"/KestMCheck"_s;
}

void QuickCheck::start(const QStringList &paths)
{
    if (isRunning())
        return;
    delete process;
    process = new QProcess(this);
    connect(process, &QProcess::finished, this, [this](int, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit)
            readFindings();
        Q_EMIT finished();
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Q_EMIT finished();
    });
    // At a low priority: the clerk's own work comes first.
    process->setChildProcessModifier([] { [[maybe_unused]] const int niceness = nice(10); });
    process->start(helperPath(), paths);
}

// The helper writes one line a damaged file: its path, then its findings, separated by tabs.
void QuickCheck::readFindings()
{
    const QStringList lines =
        QString::fromUtf8(process->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        QStringList fields = line.split(u'\t');
        const QString path = fields.takeFirst();
        Q_EMIT damaged(path, fields);
    }
}

QuickCheck *QuickCheck::startTelling(const ModKestM &state, QObject *owner)
{
    auto *quick = new QuickCheck(owner);
    const QString dataFile = state.DataFile;
    connect(quick, &QuickCheck::damaged, quick, [dataFile](const QString &path, const QStringList &findings) {
        const QString shown = QDir::toNativeSeparators(path);
        const QString sentence =
            path == dataFile
                ? u"データファイル %1 "
                  u"が壊れています（起動時の検査で見つかりました）。このまま登録を続けると、"
                  u"見積書が失われるおそれがあります。プログラムを終了して、バックアップのファイルに置き換え"
                  u"て"
                  u"ください。"_s.arg(shown)
                : u"作業ファイル %1 が壊れています（起動時の検査で見つかりました）。プログラムを終了して、"
                  u"バックアップか配布時の作業ファイルに置き換えてください。"_s.arg(shown);
        ShowMsg(u"その他"_s, u"注意"_s, sentence + u"\n\n"_s + findings.join(u'\n'));
    });
    quick->start({state.DataFile, state.WorkFile});
    return quick;
}
