// The usual engineering names of the units, accepted beside the list labels so that an engineer
// can type what they know (bar, mmH2O, kg/m³) for the label the list shows (B, 毫米水柱, kg/m3).
// Spellings that the labels already take (cP, cSt, Pa) are not repeated here.
#pragma once

#include <array>
#include <string_view>

namespace pl {

struct TUnitAlias {
    std::string_view Alias;
    std::string_view Label; // as the list shows it, without trailing blanks and tabs
};

inline constexpr std::array<TUnitAlias, 2> DensityAliases{{
    {"kg/m³", "kg/m3"},
    {"g/cm³", "g/cm3"},
}};

inline constexpr std::array<TUnitAlias, 2> DynamicViscosityAliases{{
    {"mPa.s", "mPa·s"},
    {"Pa.s", "Pa·s"},
}};

inline constexpr std::array<TUnitAlias, 2> KinematicViscosityAliases{{
    {"m²/s", "m2/s"},
    {"mm²/s", "mm2/s"},
}};

// 公斤/cm3 is read as the kilogram-force per square centimetre, the unit it was meant to name.
inline constexpr std::array<TUnitAlias, 8> PressureAliases{{
    {"MPa", "Mpa"},
    {"bar", "B"},
    {"mbar", "mB"},
    {"Torr", "torr"},
    {"atm", "ATM"},
    {"mmH2O", "毫米水柱"},
    {"kgf/cm2", "公斤/cm3"},
    {"kgf/cm²", "公斤/cm3"},
}};

} // namespace pl
