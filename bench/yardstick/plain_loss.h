// The yardsticks' calculation: the loss model's steps in plain double arithmetic with std::pow,
// no checks and no extended precision: how fast the work could go if exactness cost nothing.
#pragma once

#include "calc/calibers.h"
#include "calc/model.h"
#include "calc/units.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace yardstick {

inline double Number(std::string_view text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Loss in the pressure unit at pressurePos; kinematic viscosity nu (mm2/s) when kinematic.
inline double Loss(int caliber, double density, int densityPos, double flow, int flowPos,
                   double viscosity, int viscosityPos, bool kinematic, int pressurePos)
{
    const double rho = density * pl::DensityUnits[densityPos].Factor;
    const double r = flow * pl::FlowMassUnit(flowPos).Factor / pl::FlowTimeUnit(flowPos).Factor;
    const double mu =
        kinematic ? viscosity * pl::KinematicViscosityUnits[viscosityPos].Factor * rho * 0.001
                  : viscosity * pl::DynamicViscosityUnits[viscosityPos].Factor;
    const pl::TCaliberCurve& c = pl::CaliberCurves[caliber];
    const double s = c.A3 * std::pow(r, 3) + c.A2 * std::pow(r, 2) + c.A1 * r + c.A0;
    const double loss = std::pow(mu / pl::ReferenceViscosity, pl::ViscosityExponent) *
                        (pl::ReferenceDensity / rho) * s;
    return loss * pl::PressureUnits[pressurePos].Factor;
}

// The loss with three decimals into out; returns its end.
inline char* ThreeDecimals(double loss, char* out, char* end)
{
    return std::to_chars(out, end, loss, std::chars_format::fixed, 3).ptr;
}

} // namespace yardstick
