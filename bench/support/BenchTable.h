#pragma once
// The table bench/run prints: each job's median, its anchor where it has one, the ratio and its goals.
#include <benchmark/benchmark.h>

#include <chrono>

// What a job is held to: a median in milliseconds, a ratio to its anchor, or both; 0 is no goal.
struct Goal {
    double ms = 0;
    double ratio = 0;
};

// Counters bench/run reads from a job's runs. A job with an anchor times itself and its anchor in turn,
// one pair a repetition: the job's time is the repetition's (manual) time, and the pair's ratio is
// averaged into the median of the ratios of the pairs by the repetitions' median.
void setGoal(benchmark::State &state, Goal goal);
void setPair(benchmark::State &state, double jobMs, double anchorMs);

// Milliseconds since a start, as the benchmarks time their jobs and anchors.
class Stopwatch {
public:
    Stopwatch() : start(std::chrono::steady_clock::now()) {}
    double ms() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    void restart() { start = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point start;
};

// Runs the program's benchmarks with the console's report; with BENCH_TABLE naming a file, each job's
// line (program, job, median ms, anchor ms, ratio, goal ms, goal ratio, notes) is added to it.
int runBenchmarks(int argc, char **argv);
