// CalculateLoss on arbitrary inputs: any positions (inside a catalogue or not), any texts, any
// separator. It returns an outcome or raises one of its own exceptions, with at most three pow
// reports; a shown result is never empty.
#include "calc/calculate.h"
#include "calc/errors.h"
#include "calc/report_list.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Either raw bytes or a number written out, so that many inputs get past the reading of entries.
std::string EntryText(FuzzedDataProvider& provider)
{
    if (provider.ConsumeBool())
        return provider.ConsumeRandomLengthString(40);
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, provider.ConsumeFloatingPoint<double>());
    return std::string(buffer, written.ptr);
}

std::int32_t Position(FuzzedDataProvider& provider)
{
    return provider.ConsumeBool() ? provider.ConsumeIntegralInRange<std::int32_t>(-1, 15)
                                  : provider.ConsumeIntegral<std::int32_t>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    pl::TLossInput input;
    input.DensityPos = Position(provider);
    input.DensityText = EntryText(provider);
    input.FlowPos = Position(provider);
    input.FlowText = EntryText(provider);
    input.Mode =
        provider.ConsumeBool() ? pl::TViscosityMode::Dynamic : pl::TViscosityMode::Kinematic;
    input.DynamicPos = Position(provider);
    input.DynamicText = EntryText(provider);
    input.KinematicPos = Position(provider);
    input.KinematicText = EntryText(provider);
    input.PressurePos = Position(provider);
    input.CaliberPos = Position(provider);
    const char separator = provider.ConsumeBool() ? '.' : provider.ConsumeIntegral<char>();

    std::vector<std::string> reports;
    pl::TReportList reporter(reports);
    try {
        const pl::TLossOutcome outcome = pl::CalculateLoss(input, separator, reporter);
        if (outcome.Kind == pl::TOutcomeKind::Shown && outcome.Text.empty())
            __builtin_trap();
    } catch (const pl::Exception&) {
    }
    if (reports.size() > 3)
        __builtin_trap();
    return 0;
}
