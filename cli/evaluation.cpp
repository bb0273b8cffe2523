#include "evaluation.h"

#include "errors.h"

#include <utility>

namespace pl {

namespace {

// The decimal separator of the command line, whatever the locale.
constexpr char DecimalSeparator = '.';

} // namespace

void TEvaluator::Evaluate(const TLabeledInput& labeled, TPowReporter& reporter, TEvaluation& result)
{
    m_input.CaliberPos = m_choices.Caliber.Resolve(labeled.Caliber);
    m_input.DensityText.assign(labeled.Density);
    m_input.DensityPos = m_choices.Density.Resolve(labeled.DensityUnit);
    m_input.FlowText.assign(labeled.Flow);
    m_input.FlowPos = m_choices.Flow.Resolve(labeled.FlowUnit);
    m_input.PressurePos = m_choices.Pressure.Resolve(labeled.PressureUnit);
    const int mode = m_choices.Mode.Resolve(labeled.Mode);
    if (mode == KinematicModePos) {
        m_input.Mode = TViscosityMode::Kinematic;
        m_input.KinematicText.assign(labeled.Viscosity);
        m_input.KinematicPos = m_choices.Kinematic.Resolve(labeled.ViscosityUnit);
    } else {
        m_input.Mode = TViscosityMode::Dynamic;
        m_input.DynamicText.assign(labeled.Viscosity);
        m_input.DynamicPos = mode == DynamicModePos ? m_choices.Dynamic.Resolve(labeled.ViscosityUnit) : -1;
    }

    try {
        TLossOutcome outcome = CalculateLoss(m_input, DecimalSeparator, reporter);
        switch (outcome.Kind) {
        case TOutcomeKind::Shown:
            result.Failed = false;
            result.Text = std::move(outcome.Text);
            return;
        case TOutcomeKind::CaliberNotSelected:
            result.Failed = true;
            result.Text = m_choices.Caliber.UnknownMessage(labeled.Caliber);
            return;
        case TOutcomeKind::UnitNotSelected:
            result.Failed = true;
            result.Text = UnitNotSelectedMessage(labeled, outcome.UnitList);
            return;
        }
    } catch (const Exception& error) {
        result.Failed = true;
        result.Text = error.Message();
    }
}

std::string TEvaluator::UnitNotSelectedMessage(const TLabeledInput& labeled, TUnitList list) const
{
    switch (list) {
    case TUnitList::Density:
        return m_choices.Density.UnknownMessage(labeled.DensityUnit);
    case TUnitList::Flow:
        return m_choices.Flow.UnknownMessage(labeled.FlowUnit);
    case TUnitList::Pressure:
        return m_choices.Pressure.UnknownMessage(labeled.PressureUnit);
    case TUnitList::Viscosity:
        break;
    }
    switch (m_choices.Mode.Resolve(labeled.Mode)) {
    case DynamicModePos:
        return m_choices.Dynamic.UnknownMessage(labeled.ViscosityUnit);
    case KinematicModePos:
        return m_choices.Kinematic.UnknownMessage(labeled.ViscosityUnit);
    default:
        return m_choices.Mode.UnknownMessage(labeled.Mode);
    }
}

} // namespace pl
