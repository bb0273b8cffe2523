// The lists a calculation chooses from by label: the five unit lists, the calibers and the
// viscosity modes, each with the name it has in messages and its default entry.
#pragma once

#include "cli/options/label_match.h"

#include <string>
#include <string_view>

namespace pl {

class TChoiceList {
public:
    // defaultPos -1: the list has no default, so an empty label names nothing.
    TChoiceList(std::string_view name, const std::vector<std::string>& labels, int defaultPos);

    // Position named by label, the default for an empty (or blank) label, -1 when it names none.
    int Resolve(std::string_view label) const;

    // "unknown NAME 'LABEL' (valid: A, B, ...)", with "; did you mean 'X'?" after the label when
    // only the case of an SI prefix keeps it from naming X.
    std::string UnknownMessage(std::string_view label) const;

    std::string_view Name() const { return m_name; }
    const std::vector<std::string>& Labels() const { return m_matcher.Labels(); }
    int DefaultPos() const { return m_defaultPos; }

private:
    std::string_view m_name;
    TLabelMatcher m_matcher;
    int m_defaultPos;
};

// Positions of the viscosity mode list.
enum TModePos { DynamicModePos = 0, KinematicModePos = 1 };

struct TChoices {
    TChoices();

    TChoiceList Caliber;
    TChoiceList Density;
    TChoiceList Flow;
    TChoiceList Mode;
    TChoiceList Dynamic;
    TChoiceList Kinematic;
    TChoiceList Pressure;
};

} // namespace pl
