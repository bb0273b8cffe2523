// Speed of one calculation and of the text <-> number rules alone.
#include "calc/calculate.h"
#include "calc/calibers.h"
#include "calc/numbers.h"
#include "calc/units.h"
#include "tests/support/null_reporter.h"

#include <benchmark/benchmark.h>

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
