// Start-up as a whole process: from exec until the main window has painted with its lists (the title's
// 開始 pressed as soon as the title has painted) and the process has ended, against a bare Qt window of
// the main window's size under the same probe, in turn: ten pairs, the median of their ratios. On the
// delivered data files, and on 10,000 customers, 10,000 products and 100,000 quotations of five lines.
#include "platform/db/Database.h"
#include "support/BenchTable.h"
#include "support/LargeData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace Qt::StringLiterals;

namespace {

const QString Build = QStringLiteral(KESTM_BUILD_DIR);

// The program with its helpers and libraries in a folder of its own, its data files beside it.
class Install {
public:
    explicit Install(bool large)
    {
        for (const QString name : {u"PrjKestM"_s, u"KestMCheck"_s, u"KestMdbReader"_s,
                                   u"libPrjKokyakuKest.so"_s, u"libPrjYubinKest.so"_s})
            copy(Build + u'/' + name, dir.filePath(name));
        QDir(dir.path()).mkpath(u"data"_s);
        for (const QString name : {u"KestMData2K.mdb"_s, u"KestMWork2K.mdb"_s, u"yubin2000.mdb"_s})
            copy(Build + u"/data/"_s + name, dir.filePath(u"data/"_s + name));
        if (large) {
            Database data = Database::open(dir.filePath(u"data/KestMData2K.mdb"_s));
            fillLargeData(data, {100000, 10000, 10000, 5});
        }
    }
    QString program() const { return dir.filePath(u"PrjKestM"_s); }

private:
    static void copy(const QString &from, const QString &to)
    {
        if (!QFile::copy(from, to))
            qFatal("cannot copy %s", qPrintable(from));
        QFile::setPermissions(to, QFile::permissions(from));
    }
    QTemporaryDir dir;
};

// Runs a program to its end with the probe loaded; its wall time in milliseconds, or -1 when it failed.
double run(const QString &program, const char *target)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "PROBE_", 6) != 0)
            env.emplace_back(*e);
    env.push_back("LD_PRELOAD=" + QString(Build + u"/bench/libstartprobe.so"_s).toStdString());
    env.push_back(std::string("PROBE_TARGET=") + target);
    if (!std::getenv("QT_QPA_PLATFORM"))
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program.toStdString();
    char *argv[] = {path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Stopwatch clock;
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = clock.ms();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void startUp(benchmark::State &state, bool large, Goal goal)
{
    static std::unique_ptr<Install> installs[2];
    auto &install = installs[large ? 1 : 0];
    if (!install)
        install = std::make_unique<Install>(large);
    const QString anchor = Build + u"/bench/startanchor"_s;
    // Once each first, so that both start from the page cache.
    run(install->program(), "KestM");
    run(anchor, "QWidget");
    for (auto _ : state) {
        const double job = run(install->program(), "KestM");
        const double bare = run(anchor, "QWidget");
        if (job < 0 || bare < 0) {
            state.SkipWithError("a start failed");
            break;
        }
        setPair(state, job, bare);
    }
    setGoal(state, goal);
}

void BM_StartDeliveredData(benchmark::State &state)
{
    startUp(state, false, {0, 2});
}

void BM_StartLargeData(benchmark::State &state)
{
    startUp(state, true, {0, 3});
}

} // namespace

BENCHMARK(BM_StartDeliveredData)
    ->Iterations(1)
    ->Repetitions(10)
    ->UseManualTime()
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartLargeData)
    ->Iterations(1)
    ->Repetitions(10)
    ->UseManualTime()
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
