// Unit catalogues: for every list position, the label shown and the factor into the working unit
// (kg/m3, t/h, mPa·s, mm2/s; the pressure factors turn kPa into the unit).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

struct TUnitEntry {
    std::string_view Label;
    double Factor;
};

using TCatalogue = std::span<const TUnitEntry>;

inline constexpr std::array<TUnitEntry, 9> DensityUnits{{
    {"kg/m3", 1},
    {"g/cm3", 1000},
    {"kg/cm3", 1000000},
    {"g/m3", 0.001},
    {"lb/ft3", 16.0201},
    {"lb/Ukgal", 99.7759999965},
    {"lb/in3", 27679.899347},
    {"lb/Usgal", 119.826014},
    {"lb/bbl", 2.853},
}};

// Tonnes per unit; a flow position takes its mass unit from here (FlowMassUnit).
inline constexpr std::array<TUnitEntry, 5> MassUnits{{
    {"t", 1},
    {"kg", 0.001},
    {"g", 1e-06},
    {"mg", 1e-09},
    {"lb", 0.000453592369999954},
}};

// Length of the time unit in hours (the flow is divided by it); a flow position takes its time
// unit from here (FlowTimeUnit).
// The minute and second are rounded decimal constants on purpose, not 1/60 and 1/3600.
inline constexpr std::array<TUnitEntry, 3> TimeUnits{{
    {"h", 1},
    {"min", 0.016666666666667},
    {"s", 0.00027777777777778},
}};

inline constexpr int FlowUnitCount = int(MassUnits.size() * TimeUnits.size());

inline constexpr std::array<TUnitEntry, 12> DynamicViscosityUnits{{
    {"Pa·s", 1000},
    {"mPa·s", 1},
    {"P", 100},
    {"cP", 1},
    {"kgf·s/m2", 9806.61358},
    {"pdl·s/ft2", 1488.159459},
    {"lbf·s/ft2", 47880.33746},
    {"lbf·h/ft2", 172368917.7},
    {"reyn", 6894757.2931683613}, // lbf·s/in2
    {"lbf·s/in2", 6894744.825},
    {"lb/(ft·h)", 0.413378585},
    {"slug/(ft·s)", 47880.258980335842},
}};

inline constexpr std::array<TUnitEntry, 9> KinematicViscosityUnits{{
    {"m2/s\t", 1000000},
    {"mm2/s\t", 1},
    {"St\t", 100},
    {"cSt\t", 1},
    {"m2/h\t", 277.7777778},
    {"in2/s\t", 645.1612903},
    {"ft2/s\t", 92903.12991},
    {"in2/h\t", 0.179211148},
    {"ft2/h", 25.80645161},
}};

inline constexpr std::array<TUnitEntry, 13> PressureUnits{{
    {"Mpa", 0.001},
    {"kPa", 1},
    {"Pa", 1000},
    {"B", 0.01},  // bar
    {"mB  ", 10}, // millibar
    {"torr", 7.5006168270416973},
    {"ATM", 0.0098692326671601278},   // standard atmosphere
    {"mmHg", 7.5006157584565631},     // conventional millimetre of mercury
    {"inHg", 0.29529983301010093},    // conventional inch of mercury
    {"毫米水柱", 101.97162129779282}, // conventional millimetre of water
    {"psi", 0.14503773773020923},
    {"psf", 20.885434233150129},
    {"公斤/cm3", 0.010197162129779282}, // read as kgf/cm2
}};

// The labels of a catalogue in list order, for filling a list.
std::vector<std::string> Labels(TCatalogue catalogue);

// The label of mass-flow position p: its mass unit per its time unit ("kg/min").
std::string FlowUnitLabel(int position);

// The fifteen mass-flow labels ("t/h", "t/min", ... "lb/s") in list order.
std::vector<std::string> FlowUnitLabels();

// The mass and the time unit of mass-flow position p ("kg" and "min" for "kg/min").
inline const TUnitEntry& FlowMassUnit(int position)
{
    return MassUnits[static_cast<std::size_t>(position) / TimeUnits.size()];
}
inline const TUnitEntry& FlowTimeUnit(int position)
{
    return TimeUnits[static_cast<std::size_t>(position) % TimeUnits.size()];
}

// A flow in the unit at position p, in t/h: times the mass factor, then divided by the time
// factor, stored once (EOverflow past the double range).
double FlowTonnesPerHour(double value, int position);

// A flow in t/h in the unit at position p, the other way round, for showing flows in the user's
// own unit (plain double arithmetic: a shown limit, not a calculated result).
double FlowInUnit(double tph, int position);

// The position of the entry whose label is label, exactly; -1 when there is none.
int UnitPosition(TCatalogue catalogue, std::string_view label);

// The position of the mass-flow label ("kg/min"); -1 when there is none.
int FlowUnitPosition(std::string_view label);

} // namespace pl
