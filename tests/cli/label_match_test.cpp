// Unit labels as users type them: trailing blanks, case, "." for "·", empty for the default.
#include "cli/options/choices.h"
#include "cli/options/label_match.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace pl {
namespace {

struct TLabelCase {
    const TChoiceList TChoices::*List;
    std::string Text;
    int Expected; // -1: names no entry
};

void PrintTo(const TLabelCase& c, std::ostream* os)
{
    *os << "'" << c.Text << "'";
}

class LabelMatchTest : public testing::TestWithParam<TLabelCase> {};

TEST_P(LabelMatchTest, ResolvesToPosition)
{
    const TChoices choices;
    const TLabelCase& c = GetParam();
    EXPECT_EQ((choices.*c.List).Resolve(c.Text), c.Expected) << "'" << c.Text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelMatchTest,
    testing::Values(
        // Exact labels, and labels whose own trailing blanks or tab need not be typed.
        TLabelCase{&TChoices::Density, "lb/bbl", 8}, TLabelCase{&TChoices::Flow, "lb/s", 14},
        TLabelCase{&TChoices::Flow, "kg/min", 4}, TLabelCase{&TChoices::Pressure, "mB", 4},
        TLabelCase{&TChoices::Pressure, "mB  ", 4}, TLabelCase{&TChoices::Kinematic, "m2/s", 0},
        TLabelCase{&TChoices::Kinematic, "m2/s\t", 0}, TLabelCase{&TChoices::Kinematic, "ft2/h", 8},
        TLabelCase{&TChoices::Pressure, "毫米水柱", 9},
        TLabelCase{&TChoices::Pressure, "公斤/cm3", 12}, TLabelCase{&TChoices::Caliber, "100", 11},
        TLabelCase{&TChoices::Caliber, "3", 0},
        // Trailing blanks and tabs of the text do not count; leading ones do.
        TLabelCase{&TChoices::Density, "g/cm3 \t ", 1}, TLabelCase{&TChoices::Caliber, "25\t", 6},
        TLabelCase{&TChoices::Density, " g/cm3", -1}, TLabelCase{&TChoices::Caliber, " 25", -1},
        // Case does not count where it means nothing: "Mpa" is the megapascal, so "MPa" names it.
        TLabelCase{&TChoices::Pressure, "MPa", 0}, TLabelCase{&TChoices::Pressure, "MPA", 0},
        TLabelCase{&TChoices::Pressure, "KPA", 1}, TLabelCase{&TChoices::Pressure, "atm", 6},
        TLabelCase{&TChoices::Pressure, "PSI", 10}, TLabelCase{&TChoices::Pressure, "MMhg", -1},
        TLabelCase{&TChoices::Dynamic, "p", 2}, TLabelCase{&TChoices::Dynamic, "CP", 3},
        TLabelCase{&TChoices::Kinematic, "CST", 3}, TLabelCase{&TChoices::Flow, "T/H", 0},
        TLabelCase{&TChoices::Flow, "KG/MIN", 4}, TLabelCase{&TChoices::Flow, "mg/MIN", 10},
        TLabelCase{&TChoices::Density, "KG/M3", 0}, TLabelCase{&TChoices::Kinematic, "M2/S", 0},
        // The case of a milli or mega prefix decides the unit, by a factor of 10^9 at worst.
        TLabelCase{&TChoices::Flow, "Mg/h", -1}, TLabelCase{&TChoices::Dynamic, "MPa·s", -1},
        TLabelCase{&TChoices::Pressure, "MB", -1}, TLabelCase{&TChoices::Pressure, "mPa", -1},
        TLabelCase{&TChoices::Pressure, "mpa", -1}, TLabelCase{&TChoices::Kinematic, "MM2/S", -1},
        // "." stands for the middle dot, in any case; the dot itself still matches.
        TLabelCase{&TChoices::Dynamic, "mPa.s", 1}, TLabelCase{&TChoices::Dynamic, "mPA.S", 1},
        TLabelCase{&TChoices::Dynamic, "MPA.S", -1}, TLabelCase{&TChoices::Dynamic, "mPa·s", 1},
        TLabelCase{&TChoices::Dynamic, "pa.s", 0},
        TLabelCase{&TChoices::Dynamic, "slug/(ft.s)", 11},
        TLabelCase{&TChoices::Dynamic, "LBF.H/FT2", 7}, TLabelCase{&TChoices::Dynamic, "mPa s", -1},
        TLabelCase{&TChoices::Dynamic, "mPa*s", -1},
        // Empty or blank: the list's default, where it has one.
        TLabelCase{&TChoices::Density, "", 0}, TLabelCase{&TChoices::Flow, "  ", 0},
        TLabelCase{&TChoices::Dynamic, "", 1}, TLabelCase{&TChoices::Kinematic, "\t", 1},
        TLabelCase{&TChoices::Pressure, "", 1}, TLabelCase{&TChoices::Caliber, "", -1},
        TLabelCase{&TChoices::Mode, "", -1},
        // Near misses name nothing.
        TLabelCase{&TChoices::Caliber, "03", -1}, TLabelCase{&TChoices::Caliber, "3.0", -1},
        TLabelCase{&TChoices::Caliber, "3mm", -1}, TLabelCase{&TChoices::Flow, "t/hr", -1},
        TLabelCase{&TChoices::Flow, "t", -1}, TLabelCase{&TChoices::Pressure, "hPa", -1},
        TLabelCase{&TChoices::Pressure, "m", -1}, TLabelCase{&TChoices::Density, "kg/m", -1},
        TLabelCase{&TChoices::Mode, "Kinematic ", 1}, TLabelCase{&TChoices::Mode, "DYNAMIC", 0},
        TLabelCase{&TChoices::Mode, "dyn", -1},
        // The usual engineering names, by the same rules as the labels.
        TLabelCase{&TChoices::Pressure, "bar", 3}, TLabelCase{&TChoices::Pressure, "BAR", 3},
        TLabelCase{&TChoices::Pressure, "mbar", 4}, TLabelCase{&TChoices::Pressure, "Mbar", -1},
        TLabelCase{&TChoices::Pressure, "mmH2O", 9}, TLabelCase{&TChoices::Pressure, "mmh2o", 9},
        TLabelCase{&TChoices::Pressure, "MMH2O", -1}, TLabelCase{&TChoices::Pressure, "Torr", 5},
        TLabelCase{&TChoices::Pressure, "kgf/cm2", 12},
        TLabelCase{&TChoices::Pressure, "kgf/cm²", 12},
        TLabelCase{&TChoices::Pressure, "KGF/CM2 ", 12}, TLabelCase{&TChoices::Density, "kg/m³", 0},
        TLabelCase{&TChoices::Density, "G/CM³", 1}, TLabelCase{&TChoices::Kinematic, "m²/s", 0},
        TLabelCase{&TChoices::Kinematic, "mm²/s", 1}, TLabelCase{&TChoices::Kinematic, "Mm²/s", -1},
        TLabelCase{&TChoices::Dynamic, "Pa.s", 0},
        // Positions as `units` shows them, in the unit lists only: a caliber is its bore.
        TLabelCase{&TChoices::Pressure, "3", 3}, TLabelCase{&TChoices::Pressure, "12", 12},
        TLabelCase{&TChoices::Pressure, "0 ", 0}, TLabelCase{&TChoices::Pressure, "13", -1},
        TLabelCase{&TChoices::Pressure, "03", -1}, TLabelCase{&TChoices::Pressure, " 3", -1},
        TLabelCase{&TChoices::Pressure, "-1", -1}, TLabelCase{&TChoices::Pressure, "+3", -1},
        TLabelCase{&TChoices::Flow, "14", 14}, TLabelCase{&TChoices::Density, "8", 8},
        TLabelCase{&TChoices::Dynamic, "11", 11}, TLabelCase{&TChoices::Kinematic, "9", -1},
        TLabelCase{&TChoices::Caliber, "11", -1}, TLabelCase{&TChoices::Caliber, "0", -1},
        TLabelCase{&TChoices::Mode, "1", -1}));

// Matching ignores case, so no two labels of one list may differ only in case (or in "." for "·"):
// a typed label would then name two entries.
TEST(LabelMatchTest, NoTwoLabelsOfAListFoldAlike)
{
    const TChoices choices;
    for (const TChoiceList* list :
         {&choices.Caliber, &choices.Density, &choices.Flow, &choices.Mode, &choices.Dynamic,
          &choices.Kinematic, &choices.Pressure}) {
        std::set<std::string> folded;
        for (const std::string& label : list->Labels())
            EXPECT_TRUE(folded.insert(FoldLabel(label)).second) << list->Name() << ": " << label;
    }
}

// The labels whose first letter is a milli or mega prefix: the one letter of all the catalogues'
// labels whose case must be typed as it stands.
const std::set<std::string> PrefixedLabels = {"mg/h",  "mg/min", "mg/s", "mPa·s",
                                              "mm2/s", "Mpa",    "mB",   "mmHg"};

// Every spelling of label that differs from it in the case of ASCII letters only.
std::vector<std::string> CaseVariants(const std::string& label)
{
    std::vector<std::string> variants = {label};
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (!std::isalpha(static_cast<unsigned char>(label[i])))
            continue;
        for (std::size_t v = 0, n = variants.size(); v < n; ++v) {
            std::string flipped = variants[v];
            flipped[i] = char(std::islower(static_cast<unsigned char>(flipped[i]))
                                  ? std::toupper(static_cast<unsigned char>(flipped[i]))
                                  : std::tolower(static_cast<unsigned char>(flipped[i])));
            variants.push_back(flipped);
        }
    }
    return variants;
}

// Every case spelling of every label of every list: accepted for that label alone unless it
// changes the case of a prefix, and then refused with that label as the suggestion.
TEST(LabelMatchTest, EveryCaseSpellingOfEveryLabelNamesOneUnitOrIsRefused)
{
    const TChoices choices;
    for (const TChoiceList* list :
         {&choices.Caliber, &choices.Density, &choices.Flow, &choices.Mode, &choices.Dynamic,
          &choices.Kinematic, &choices.Pressure}) {
        std::vector<TLabelMatcher> alone;
        for (const std::string& label : list->Labels())
            alone.emplace_back(std::vector<std::string>{label});
        for (std::size_t pos = 0; pos < list->Labels().size(); ++pos) {
            const std::string& label = list->Labels()[pos];
            EXPECT_EQ(list->Resolve(label), int(pos)) << label;
            for (const std::string& variant : CaseVariants(label)) {
                const bool prefixChanged = PrefixedLabels.contains(label) && variant[0] != label[0];
                EXPECT_EQ(list->Resolve(variant), prefixChanged ? -1 : int(pos)) << variant;
                int namedBy = 0;
                for (const TLabelMatcher& matcher : alone)
                    namedBy += matcher.Find(variant) == 0;
                EXPECT_EQ(namedBy, prefixChanged ? 0 : 1) << variant;
                if (prefixChanged) {
                    EXPECT_NE(list->UnknownMessage(variant).find("; did you mean '" + label +
                                                                 "'? (valid: "),
                              std::string::npos)
                        << variant;
                }
            }
        }
    }
}

// The aliases whose first letter is a milli or mega prefix, as in the labels.
const std::set<std::string> PrefixedAliases = {"MPa", "mbar", "mmH2O", "mm²/s", "mPa.s"};

// Every case spelling of every alias names the alias's unit alone, or is refused where it
// changes the case of a prefix; no label or other alias of its list takes it. And an alias never
// shadows a label: each label still names its own entry.
TEST(LabelMatchTest, EveryCaseSpellingOfEveryAliasNamesOneUnitOrIsRefused)
{
    const TChoices choices;
    for (const TChoiceList* list : {&choices.Density, &choices.Flow, &choices.Dynamic,
                                    &choices.Kinematic, &choices.Pressure}) {
        std::vector<std::pair<TLabelMatcher, int>> alone; // every spelling with the unit it names
        for (std::size_t pos = 0; pos < list->Labels().size(); ++pos)
            alone.emplace_back(TLabelMatcher({list->Labels()[pos]}), int(pos));
        for (const std::string& alias : list->Aliases())
            alone.emplace_back(TLabelMatcher({alias}), list->Resolve(alias));
        for (std::size_t pos = 0; pos < list->Labels().size(); ++pos) {
            EXPECT_EQ(list->Resolve(list->Labels()[pos]), int(pos)) << list->Labels()[pos];
            for (const std::string& alias : list->AliasesOf(int(pos))) {
                for (const std::string& variant : CaseVariants(alias)) {
                    const bool prefixChanged =
                        PrefixedAliases.contains(alias) && variant[0] != alias[0];
                    EXPECT_EQ(list->Resolve(variant), prefixChanged ? -1 : int(pos)) << variant;
                    std::set<int> named;
                    for (const auto& [matcher, unit] : alone)
                        if (matcher.Find(variant) == 0)
                            named.insert(unit);
                    EXPECT_LE(named.size(), 1U) << variant;
                }
            }
        }
    }
}

TEST(LabelMatchTest, ExactCaseWinsWhenLabelsFoldAlike)
{
    const TLabelMatcher matcher({"mB", "MB"});
    EXPECT_EQ(matcher.Find("MB"), 1);
    EXPECT_EQ(matcher.Find("mB"), 0);
}

TEST(LabelMatchTest, UnknownLabelMessageNamesTheValidLabelsAsTyped)
{
    const TChoices choices;
    EXPECT_EQ(choices.Kinematic.UnknownMessage("m3/s"),
              "unknown kinematic viscosity unit 'm3/s' (valid: m2/s, mm2/s, St, cSt, m2/h, in2/s, "
              "ft2/s, in2/h, ft2/h)");
    EXPECT_EQ(choices.Caliber.UnknownMessage(""),
              "unknown caliber '' (valid: 3, 4, 6, 10, 15, 20, 25, 32, 40, 50, 80, 100)");
    EXPECT_EQ(choices.Pressure.UnknownMessage("MB  "),
              "unknown pressure unit 'MB  '; did you mean 'mB'? (valid: Mpa, kPa, Pa, B, mB, torr, "
              "ATM, mmHg, inHg, 毫米水柱, psi, psf, 公斤/cm3)");
    EXPECT_TRUE(choices.Pressure.UnknownMessage("MBAR").starts_with(
        "unknown pressure unit 'MBAR'; did you mean 'mbar'? (valid: Mpa, kPa,"));
}

// The defaults are the window's start selections, and mm2/s for kinematic viscosity.
TEST(LabelMatchTest, DefaultsAreTheStartSelections)
{
    const TChoices choices;
    EXPECT_EQ(choices.Density.Labels()[choices.Density.DefaultPos()], "kg/m3");
    EXPECT_EQ(choices.Flow.Labels()[choices.Flow.DefaultPos()], "t/h");
    EXPECT_EQ(choices.Dynamic.Labels()[choices.Dynamic.DefaultPos()], "mPa·s");
    EXPECT_EQ(choices.Kinematic.Labels()[choices.Kinematic.DefaultPos()], "mm2/s");
    EXPECT_EQ(choices.Pressure.Labels()[choices.Pressure.DefaultPos()], "kPa");
}

} // namespace
} // namespace pl
