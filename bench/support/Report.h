#pragma once
// A benchmark program's main: runs the registered benchmarks with the console output as usual, keeps each
// one's CPU time per iteration and its counters for every repetition, and prints one last line that compares
// them with their baselines, as min/median over the repetitions (a shared machine's load only ever adds
// time, so the min is the steadier figure). Include it in exactly one translation unit of a benchmark
// program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

// The least and the median of some values.
struct Spread {
    double min = 0.0;
    double median = 0.0;
};

inline Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return {values.front(), n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0};
}

struct Result {
    std::vector<double> cpuNanos;                   // per iteration, one entry per repetition
    std::vector<benchmark::UserCounters> counters;  // one entry per repetition

    Spread Cpu() const { return SpreadOf(cpuNanos); }
    // One counter over another, taken within each repetition.
    Spread CounterRatio(const std::string& name, const std::string& baseline) const {
        std::vector<double> ratios;
        for (const benchmark::UserCounters& run : counters) {
            auto a = run.find(name), b = run.find(baseline);
            if (a != run.end() && b != run.end() && a->second.value > 0.0 && b->second.value > 0.0)
                ratios.push_back(a->second.value / b->second.value);
        }
        return SpreadOf(ratios);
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
            result.counters.push_back(run.counters);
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

// "label 1.84x/1.90x" (min/median), or "label n/a" when either side is missing (filtered out).
inline std::string RatioText(const std::string& label, Spread ratio) {
    char text[160];
    if (ratio.min > 0.0 && ratio.median > 0.0)
        std::snprintf(text, sizeof text, "%s %.2fx/%.2fx", label.c_str(), ratio.min, ratio.median);
    else
        std::snprintf(text, sizeof text, "%s n/a", label.c_str());
    return text;
}

// CPU per iteration of `name` over that of `baseline` (divided by `scale`): min over min, median over median.
inline std::string CpuRatio(const Results& results, const std::string& label, const std::string& name,
                            const std::string& baseline, double scale = 1.0) {
    auto a = results.find(name), b = results.find(baseline);
    if (a == results.end() || b == results.end()) return RatioText(label, {});
    const Spread x = a->second.Cpu(), y = b->second.Cpu();
    if (y.min <= 0.0 || y.median <= 0.0) return RatioText(label, {});
    return RatioText(label, {x.min / (y.min * scale), x.median / (y.median * scale)});
}

inline int RunWithLastLine(int argc, char** argv,
                           const std::function<std::string(const Results&)>& lastLine) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("%s (min/median of repetitions)\n", lastLine(reporter.results).c_str());
    return 0;
}

}  // namespace bench_support
