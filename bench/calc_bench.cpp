// Speed of one calculation and of the text <-> number rules alone.
#include "calc/calculate.h"
#include "calc/numbers.h"

#include <benchmark/benchmark.h>

namespace {

class SilentReporter final : public pl::TPowReporter {
public:
    void Report(const std::string&) override {}
};

pl::TLossInput realisticInput()
{
    pl::TLossInput input;
    input.CaliberPos = 6; // 25 mm
    input.DensityText = "850.5";
    input.FlowPos = 4; // kg/min
    input.FlowText = "125.75";
    input.DynamicPos = 3; // cP
    input.DynamicText = "12.3";
    input.PressurePos = 10; // psi
    return input;
}

void CalculateLossRealistic(benchmark::State& state)
{
    const pl::TLossInput input = realisticInput();
    SilentReporter reporter;
    for (auto _ : state)
        benchmark::DoNotOptimize(pl::CalculateLoss(input, '.', reporter));
}
BENCHMARK(CalculateLossRealistic);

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

} // namespace
