/*
 * Runs the registered benchmarks with the usual console report and, when asked, appends one
 * tab-separated line a job to a shared table. Goals and anchor times travel as named counters:
 * setGoal and setPair store them in the benchmark's state, and the reporter finds them again by
 * the same names, so a name must change on both sides. Counters under other names end up in the
 * notes column.
 */
#include "BenchTable.h"

#include <cstdio>
#include <cstdlib>
#include <string>

void setGoal(benchmark::State &state, Goal goal)
{
    state.counters["goal_ms"] = goal.ms;
    state.counters["goal_ratio"] = goal.ratio;
}

void setPair(benchmark::State &state, double jobMs, double anchorMs)
{
    // The library takes manual time in seconds: a job of 250 ms is passed as 0.25.
    state.SetIterationTime(jobMs / 1000.0);
    state.counters["anchor_ms"] = anchorMs;
    // 30 ms against an anchor of 20 ms gives 1.5; an anchor of zero gives 0 instead of a division
    // by zero.
    state.counters["ratio"] = anchorMs > 0 ? jobMs / anchorMs : 0;
}

namespace {

double toMs(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return value / 1e6;
    case benchmark::kMicrosecond:
        return value / 1e3;
    case benchmark::kMillisecond:
        return value;
    case benchmark::kSecond:
        return value * 1e3;
    }
    return value;
}

// The console's report, and one line a job for the table: the median of a job's repetitions, or its one
// run when it has no repetitions.
class TableReporter : public benchmark::ConsoleReporter {
public:
    TableReporter(std::string program, std::FILE *table) : program(std::move(program)), table(table) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // With repetitions, the single runs and the other aggregates are passed over and the
            // median alone is written.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (table && (median || single))
                write(run);
        }
    }

private:
    static double counter(const Run &run, const char *name)
    {
        const auto it = run.counters.find(name);
        // A counter that was not set reads as 0, which the table takes as no goal or no anchor.
        return it == run.counters.end() ? 0 : double(it->second);
    }

    void write(const Run &run)
    {
        std::string job = run.run_name.function_name;
        if (!run.run_name.args.empty())
            job += "/" + run.run_name.args;
        std::string notes;
        for (const auto &[name, value] : run.counters)
            if (name != "goal_ms" && name != "goal_ratio" && name != "anchor_ms" && name != "ratio") {
                char text[64];
                std::snprintf(text, sizeof text, "%s%s=%.4g", notes.empty() ? "" : " ", name.c_str(),
                              double(value));
                notes += text;
            }
        // A failed job still gets its line, with the error in place of its counters.
        if (run.error_occurred)
            notes = "error: " + run.error_message;
        std::fprintf(table, "%s\t%s\t%.4f\t%.4f\t%.4f\t%g\t%g\t%s\n", program.c_str(), job.c_str(),
                     toMs(run.GetAdjustedRealTime(), run.time_unit), counter(run, "anchor_ms"),
                     counter(run, "ratio"), counter(run, "goal_ms"), counter(run, "goal_ratio"),
                     notes.c_str());
        // Flushed a line at a time, so finished jobs stay in the table if a later one crashes.
        std::fflush(table);
    }

    std::string program;
    std::FILE *table;
};

} // namespace

int runBenchmarks(int argc, char **argv)
{
    std::string program = argc > 0 ? argv[0] : "bench";
    if (const auto slash = program.rfind('/'); slash != std::string::npos)
        program = program.substr(slash + 1);
    benchmark::Initialize(&argc, argv);
    const char *path = std::getenv("BENCH_TABLE");
    // Opened for appending, so several programs can add to one table. Without a file the reporter
    // only prints to the console.
    std::FILE *table = path && *path ? std::fopen(path, "a") : nullptr;
    TableReporter reporter(program, table);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (table)
        std::fclose(table);
    return 0;
}
