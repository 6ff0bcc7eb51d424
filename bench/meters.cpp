/*
 * Reads clocks and memory from the system, and times repeated work with Google Benchmark. A failed
 * reading comes back as NaN, which passes through a caller's arithmetic and fails any limit that
 * it is compared with.
 */
#include "bench/meters.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

namespace {

double readClock(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0) return NAN;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

struct SilentReporter : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    // The adjusted time is per iteration and in the unit set at registration, here milliseconds.
    void ReportRuns(const std::vector<Run>& runs) override { msPerCall = runs.front().GetAdjustedCPUTime(); }

    double msPerCall = NAN;
};

}  // namespace

double wallSeconds() {
    return readClock(CLOCK_MONOTONIC);
}

double processorSeconds(pid_t process) {
    clockid_t clock{};
    return clock_getcpuclockid(process, &clock) == 0 ? readClock(clock) : NAN;
}

double residentMegabytes(pid_t process) {
    std::ifstream statistics("/proc/" + std::to_string(process) + "/statm");
    double mappedPages = 0;
    double residentPages = 0;
    // A process that has exited but has not been waited for shows zero pages, which is no reading
    // either.
    if (!(statistics >> mappedPages >> residentPages) || residentPages == 0) return NAN;
    // With pages of 4096 bytes, 25600 of them make 100 MB.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double processorMsPerCall(int calls, const std::function<void()>& work) {
    const auto repeat = [&work](benchmark::State& state) {
        while (state.KeepRunning())
            work();
    };
    benchmark::RegisterBenchmark("work", repeat)
        ->Iterations(calls)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
    SilentReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Without this the next call would run this work again, after its references had died.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.msPerCall;
}
