#include "calc/calculate.h"

#include "calc/calibers.h"
#include "calc/extended.h"
#include "calc/numbers.h"
#include "calc/units.h"

namespace pl {

namespace {

// Dynamic viscosity in mPa·s from the active entry; none when its unit list selects nothing.
std::optional<double> viscosity(const TLossInput& input, double rho, char decimalSeparator)
{
    if (input.Mode == TViscosityMode::Dynamic) {
        const double value = ReadValue(input.DynamicText, decimalSeparator);
        if (!Selects(input.DynamicPos, DynamicViscosityUnits.size()))
            return std::nullopt;
        return Store(Mul(value, DynamicViscosityUnits[input.DynamicPos].Factor));
    }
    const double value = ReadValue(input.KinematicText, decimalSeparator);
    if (!Selects(input.KinematicPos, KinematicViscosityUnits.size()))
        return std::nullopt;
    const double nu = Store(Mul(value, KinematicViscosityUnits[input.KinematicPos].Factor));
    return Store(Mul(Mul(nu, rho), 0.001L));
}

} // namespace

std::optional<TUnitList> ReadEntries(const TLossInput& input, char decimalSeparator,
                                     TEntryValues& values)
{
    const double density = ReadValue(input.DensityText, decimalSeparator);
    if (!Selects(input.DensityPos, DensityUnits.size()))
        return TUnitList::Density;
    values.Rho = Store(Mul(density, DensityUnits[input.DensityPos].Factor));

    const double flow = ReadValue(input.FlowText, decimalSeparator);
    if (!Selects(input.FlowPos, FlowUnitCount))
        return TUnitList::Flow;
    values.R = FlowTonnesPerHour(flow, input.FlowPos);

    const std::optional<double> mu = viscosity(input, values.Rho, decimalSeparator);
    if (!mu)
        return TUnitList::Viscosity;
    values.Mu = *mu;
    return std::nullopt;
}

double LossInPressureUnit(double lossKPa, std::int32_t pressurePos)
{
    return Store(Mul(lossKPa, PressureUnits[pressurePos].Factor));
}

TLossOutcome ShownLoss(double lossKPa, std::int32_t pressurePos, char decimalSeparator)
{
    const double shown = LossInPressureUnit(lossKPa, pressurePos);
    return {TOutcomeKind::Shown, FormatLoss(shown, decimalSeparator), {}, shown};
}

TLossOutcome CalculateLoss(const TLossInput& input, char decimalSeparator, TPowReporter& reporter)
{
    TEntryValues values;
    if (const std::optional<TUnitList> unselected = ReadEntries(input, decimalSeparator, values))
        return {TOutcomeKind::UnitNotSelected, {}, *unselected};
    if (!Selects(input.PressurePos, PressureUnits.size()))
        return {TOutcomeKind::UnitNotSelected, {}, TUnitList::Pressure};
    if (!Selects(input.CaliberPos, CaliberCurves.size()))
        return {TOutcomeKind::CaliberNotSelected, {}, {}};

    const double loss = MediumLossKPa(input.CaliberPos, values.R, values.Rho, values.Mu, reporter);
    return ShownLoss(loss, input.PressurePos, decimalSeparator);
}

} // namespace pl
