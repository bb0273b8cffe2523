#include "sizing/medium_check.h"

#include "calc/errors.h"
#include "calc/report_list.h"

namespace pl {

namespace {

// Without a caliber the calculation reads every entry and stops before the model, so no power
// function reports anything.
TLossOutcome readEntries(const TLossInput& medium, char decimalSeparator)
{
    TLossInput input = medium;
    input.CaliberPos = -1;
    std::vector<std::string> reports;
    TReportList reporter(reports);
    return CalculateLoss(input, decimalSeparator, reporter);
}

TMediumEntry entryOf(TUnitList list)
{
    switch (list) {
    case TUnitList::Density:
        return TMediumEntry::Density;
    case TUnitList::Flow:
        return TMediumEntry::Flow;
    case TUnitList::Viscosity:
        return TMediumEntry::Viscosity;
    case TUnitList::Pressure:
        break;
    }
    return TMediumEntry::Pressure;
}

// The medium with the entries from `from` on replaced by ones that always read, so that a failure
// lies in the entries before it. The calculation reads density, flow, viscosity in that order.
TLossInput readableFrom(const TLossInput& medium, TMediumEntry from)
{
    TLossInput input = medium;
    if (from <= TMediumEntry::Flow) {
        input.FlowText = "1";
        input.FlowPos = 0;
    }
    if (from <= TMediumEntry::Viscosity) {
        input.Mode = TViscosityMode::Dynamic;
        input.DynamicText = "1";
        input.DynamicPos = 1;
    }
    return input;
}

} // namespace

std::optional<TMediumFault> FindMediumFault(const TLossInput& medium, char decimalSeparator)
{
    try {
        const TLossOutcome outcome = readEntries(medium, decimalSeparator);
        if (outcome.Kind != TOutcomeKind::UnitNotSelected)
            return std::nullopt;
        return TMediumFault{entryOf(outcome.UnitList), true, {}};
    } catch (const Exception& error) {
        for (const TMediumEntry entry : {TMediumEntry::Density, TMediumEntry::Flow}) {
            try {
                readEntries(readableFrom(medium, TMediumEntry(int(entry) + 1)), decimalSeparator);
            } catch (const Exception& earlier) {
                return TMediumFault{entry, false, earlier.Message()};
            }
        }
        return TMediumFault{TMediumEntry::Viscosity, false, error.Message()};
    }
}

} // namespace pl
