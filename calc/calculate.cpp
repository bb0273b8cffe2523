#include "calc/calculate.h"

#include "calc/calibers.h"
#include "calc/extended.h"
#include "calc/numbers.h"
#include "calc/units.h"

#include <optional>

namespace pl {

namespace {

bool selects(std::int32_t position, std::size_t entries)
{
    return position >= 0 && static_cast<std::size_t>(position) < entries;
}

TLossOutcome unitNotSelected(TUnitList list)
{
    return {TOutcomeKind::UnitNotSelected, {}, list};
}

// Dynamic viscosity in mPa·s from the active entry; none when its unit list selects nothing.
std::optional<double> viscosity(const TLossInput& input, double rho, char decimalSeparator)
{
    if (input.Mode == TViscosityMode::Dynamic) {
        const double value = ReadValue(input.DynamicText, decimalSeparator);
        if (!selects(input.DynamicPos, DynamicViscosityUnits.size()))
            return std::nullopt;
        return Store(Mul(value, DynamicViscosityUnits[input.DynamicPos].Factor));
    }
    const double value = ReadValue(input.KinematicText, decimalSeparator);
    if (!selects(input.KinematicPos, KinematicViscosityUnits.size()))
        return std::nullopt;
    const double nu = Store(Mul(value, KinematicViscosityUnits[input.KinematicPos].Factor));
    return Store(Mul(Mul(nu, rho), 0.001L));
}

} // namespace

TLossOutcome CalculateLoss(const TLossInput& input, char decimalSeparator, TPowReporter& reporter)
{
    const double density = ReadValue(input.DensityText, decimalSeparator);
    if (!selects(input.DensityPos, DensityUnits.size()))
        return unitNotSelected(TUnitList::Density);
    const double rho = Store(Mul(density, DensityUnits[input.DensityPos].Factor));

    const double flow = ReadValue(input.FlowText, decimalSeparator);
    if (!selects(input.FlowPos, FlowUnitCount))
        return unitNotSelected(TUnitList::Flow);
    const double r = FlowTonnesPerHour(flow, input.FlowPos);

    const std::optional<double> mu = viscosity(input, rho, decimalSeparator);
    if (!mu)
        return unitNotSelected(TUnitList::Viscosity);

    if (!selects(input.PressurePos, PressureUnits.size()))
        return unitNotSelected(TUnitList::Pressure);
    if (!selects(input.CaliberPos, CaliberCurves.size()))
        return {TOutcomeKind::CaliberNotSelected, {}, {}};

    const double loss = MediumLossKPa(input.CaliberPos, r, rho, *mu, reporter);
    const double shown = Store(Mul(loss, PressureUnits[input.PressurePos].Factor));
    return {TOutcomeKind::Shown, FormatLoss(shown, decimalSeparator), {}, shown};
}

} // namespace pl
