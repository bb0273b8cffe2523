// Speed of one calculation and of the text <-> number rules alone; CalculateLoss runs beside the
// same steps in plain double arithmetic (bench/yardstick), and the ratio is printed at the end.
#include "bench/yardstick/plain_loss.h"
#include "calc/calculate.h"
#include "calc/calibers.h"
#include "calc/numbers.h"
#include "calc/units.h"
#include "tests/support/null_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

pl::TLossInput realisticInput()
{
    pl::TLossInput input;
    input.CaliberPos = pl::CaliberPosition("25");
    input.DensityText = "850.5";
    input.FlowPos = pl::FlowUnitPosition("kg/min");
    input.FlowText = "125.75";
    input.DynamicPos = pl::UnitPosition(pl::DynamicViscosityUnits, "cP");
    input.DynamicText = "12.3";
    input.PressurePos = pl::UnitPosition(pl::PressureUnits, "psi");
    return input;
}

void CalculateLossRealistic(benchmark::State& state)
{
    const pl::TLossInput input = realisticInput();
    pl::test::TNullReporter reporter;
    for (auto _ : state)
        benchmark::DoNotOptimize(pl::CalculateLoss(input, '.', reporter));
}
BENCHMARK(CalculateLossRealistic);

// The same input read, converted, calculated and written with three decimals, in plain double.
void CalculateLossYardstick(benchmark::State& state)
{
    const pl::TLossInput input = realisticInput();
    for (auto _ : state) {
        char text[64];
        const double loss = yardstick::Loss(input.CaliberPos, yardstick::Number(input.DensityText),
                                            input.DensityPos, yardstick::Number(input.FlowText),
                                            input.FlowPos, yardstick::Number(input.DynamicText),
                                            input.DynamicPos, false, input.PressurePos);
        benchmark::DoNotOptimize(
            std::string(text, yardstick::ThreeDecimals(loss, text, text + 64)));
    }
}
BENCHMARK(CalculateLossYardstick);

void ReadNumberTypical(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pl::ReadNumber("  998.2e-1 ", '.'));
}
BENCHMARK(ReadNumberTypical);

void FormatLossTypical(benchmark::State& state)
{
    double x = 38.65513023;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(pl::FormatLoss(x, '.'));
    }
}
BENCHMARK(FormatLossTypical);

// Keeps each benchmark's time per iteration for the ratio.
class TRatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double yardstick = reporter.Time("CalculateLossYardstick");
    if (yardstick > 0)
        std::printf("CalculateLoss against plain double: %.2f x\n",
                    reporter.Time("CalculateLossRealistic") / yardstick);
    benchmark::Shutdown();
}
