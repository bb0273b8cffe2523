// The labels a list has resolved and the positions they named: a batch names the same handful of
// units row after row, so that most lookups become one probe of a small table.
#pragma once

#include "cli/options/choices.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pl {

class TResolvedLabels {
public:
    explicit TResolvedLabels(const TChoiceList& list) : m_list(list) {}

    // What list.Resolve(label) gives.
    int Resolve(std::string_view label);

    const TChoiceList& List() const { return m_list; }

private:
    // A label's first eight bytes, its length and (past eight bytes) the whole label.
    struct TEntry {
        std::uint64_t Head = 0;
        std::size_t Size = 0;
        std::string Label;
        int Position = -1;
        bool Used = false;
    };
    static constexpr std::size_t Slots = 32;    // a power of two
    static constexpr std::size_t MostKept = 16; // then new labels are looked up every time
    static constexpr std::size_t LongestKept = 64;

    const TChoiceList& m_list;
    std::array<TEntry, Slots> m_entries;
    std::size_t m_kept = 0;
};

// The seven lists of TChoices, each with its remembered labels; members named as in TChoices.
struct TResolvedChoices {
    explicit TResolvedChoices(const TChoices& choices)
        : Caliber(choices.Caliber), Density(choices.Density), Flow(choices.Flow),
          Mode(choices.Mode), Dynamic(choices.Dynamic), Kinematic(choices.Kinematic),
          Pressure(choices.Pressure)
    {
    }

    TResolvedLabels Caliber;
    TResolvedLabels Density;
    TResolvedLabels Flow;
    TResolvedLabels Mode;
    TResolvedLabels Dynamic;
    TResolvedLabels Kinematic;
    TResolvedLabels Pressure;
};

} // namespace pl
