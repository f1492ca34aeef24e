#pragma once
// A benchmark program's main: runs the registered benchmarks with the console output as usual, keeps each
// one's CPU time per iteration (the median over repetitions) and its counters, and prints one last line that
// compares them with their baselines. Include it in exactly one translation unit of a benchmark program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

struct Result {
    std::vector<double> cpuNanos;  // per iteration, one entry per repetition
    benchmark::UserCounters counters;

    double Cpu() const {
        std::vector<double> sorted = cpuNanos;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    }
    double Counter(const std::string& name) const {
        auto found = counters.find(name);
        return found == counters.end() ? 0.0 : found->second.value;
    }
};
using Results = std::map<std::string, Result>;  // by run name, e.g. "BM_Update/64000"

class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    Results results;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            Result& result = results[run.run_name.str()];
            result.cpuNanos.push_back(run.GetAdjustedCPUTime() * NanosPer(run.time_unit));
            result.counters = run.counters;
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double NanosPer(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond:
                return 1.0;
            case benchmark::kMicrosecond:
                return 1e3;
            case benchmark::kMillisecond:
                return 1e6;
            case benchmark::kSecond:
                return 1e9;
        }
        return 1.0;
    }
};

// "label 1.84x" for value / baseline, or "label n/a" when either is missing (filtered out).
inline std::string RatioText(const std::string& label, double value, double baseline) {
    char text[160];
    if (value > 0.0 && baseline > 0.0)
        std::snprintf(text, sizeof text, "%s %.2fx", label.c_str(), value / baseline);
    else
        std::snprintf(text, sizeof text, "%s n/a", label.c_str());
    return text;
}

// CPU per iteration of `name` over that of `baseline`.
inline std::string CpuRatio(const Results& results, const std::string& label, const std::string& name,
                            const std::string& baseline, double scale = 1.0) {
    auto a = results.find(name), b = results.find(baseline);
    if (a == results.end() || b == results.end()) return RatioText(label, 0, 0);
    return RatioText(label, a->second.Cpu(), b->second.Cpu() * scale);
}

inline int RunWithLastLine(int argc, char** argv, const std::function<std::string(const Results&)>& lastLine) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("%s\n", lastLine(reporter.results).c_str());
    return 0;
}

}  // namespace bench_support
