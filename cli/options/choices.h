// The lists a calculation chooses from by label: the five unit lists, the calibers and the
// viscosity modes, each with the name it has in messages and its default entry.
#pragma once

#include "cli/options/label_match.h"
#include "cli/options/unit_aliases.h"

#include <span>
#include <string>
#include <string_view>

namespace pl {

// Whether a list takes its positions ("3", as `units` shows them) in place of labels; never the
// calibers, whose labels are numbers themselves.
enum class TPositions { Refused, Accepted };

class TChoiceList {
public:
    // defaultPos -1: the list has no default, so an empty label names nothing. Each alias names
    // the entry with its label; throws std::logic_error for an alias whose label is not listed.
    TChoiceList(std::string_view name, const std::vector<std::string>& labels, int defaultPos,
                std::span<const TUnitAlias> aliases = {},
                TPositions positions = TPositions::Refused);

    // Position named by label, the default for an empty (or blank) label, -1 when it names none.
    // A label is matched first, then an alias, then a position: an alias never shadows a label.
    // Aliases are matched by the same rules as labels.
    int Resolve(std::string_view label) const;

    // "unknown NAME 'LABEL' (valid: A, B, ...)", with "; did you mean 'X'?" after the label when
    // only the case of an SI prefix keeps it from naming X (a label or an alias). The aliases and
    // positions are left to `units`, so that the message stays short.
    std::string UnknownMessage(std::string_view label) const;

    std::string_view Name() const { return m_name; }
    const std::vector<std::string>& Labels() const { return m_matcher.Labels(); }
    // Every alias, in the order given.
    const std::vector<std::string>& Aliases() const { return m_aliases.Labels(); }
    // The aliases of the entry at pos.
    std::vector<std::string> AliasesOf(int pos) const;
    int DefaultPos() const { return m_defaultPos; }

private:
    int PositionNamed(std::string_view text) const;

    std::string_view m_name;
    TLabelMatcher m_matcher;
    TLabelMatcher m_aliases;
    std::vector<int> m_aliasPos; // the entry each alias names
    int m_defaultPos;
    TPositions m_positions;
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
