#include "cli/options/choices.h"

#include "calc/calibers.h"
#include "calc/model.h"
#include "calc/units.h"
#include "sizing/text_list.h"

namespace pl {

namespace {

std::vector<std::string> CaliberLabels()
{
    std::vector<std::string> labels;
    for (const TCaliberCurve& curve : CaliberCurves)
        labels.emplace_back(curve.Label);
    return labels;
}

} // namespace

TChoiceList::TChoiceList(std::string_view name, const std::vector<std::string>& labels,
                         int defaultPos)
    : m_name(name), m_matcher(labels), m_defaultPos(defaultPos)
{
}

int TChoiceList::Resolve(std::string_view label) const
{
    if (TrimTrailingBlanks(label).empty())
        return m_defaultPos;
    return m_matcher.Find(label);
}

std::string TChoiceList::UnknownMessage(std::string_view label) const
{
    std::string message = "unknown " + std::string(m_name) + " '" + std::string(label) + "'";
    if (const int near = m_matcher.FindPrefixCaseMiss(label); near >= 0)
        message += "; did you mean '" + Labels()[near] + "'?";
    return message + " (valid: " + Joined(Labels(), ", ") + ")";
}

// The defaults are the window's start selections; kinematic viscosity, which the window starts
// without, takes mm2/s.
TChoices::TChoices()
    : Caliber("caliber", CaliberLabels(), -1), Density("density unit", Labels(DensityUnits), 0),
      Flow("flow unit", FlowUnitLabels(), 0), Mode("viscosity mode", {"dynamic", "kinematic"}, -1),
      Dynamic("dynamic viscosity unit", Labels(DynamicViscosityUnits), 1),
      Kinematic("kinematic viscosity unit", Labels(KinematicViscosityUnits), 1),
      Pressure("pressure unit", Labels(PressureUnits), 1)
{
}

} // namespace pl
