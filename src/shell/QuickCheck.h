#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>

class ModKestM;
class QProcess;

// The engine's quick check of the data file and the work file. It reads every page, a few tenths of a
// second on a year of quotations, so it runs in a process of its own (KestMCheck beside the program) over
// read-only connections while the clerk starts working, and tells of a damaged file once it has found one.
// Closing the program ends a check still running at once.
class QuickCheck : public QObject {
    Q_OBJECT
public:
    explicit QuickCheck(QObject *parent = nullptr);
    ~QuickCheck() override;

    // Checks the files one after another; damaged() for each damaged one, then finished(). A check
    // that cannot be run (the helper missing) finishes without a word.
    void start(const QStringList &paths);
    bool isRunning() const;

    // The helper program beside this one.
    static QString helperPath();

    // Checks the data file and the work file of the state in the background and tells the clerk, through
    // the message catalogue, of each damaged one. Owned by owner.
    static QuickCheck *startTelling(const ModKestM &state, QObject *owner);

Q_SIGNALS:
    void damaged(const QString &path, const QStringList &findings);
    void finished();

private:
    void readFindings();
    QPointer<QProcess> process;
};
