// The pressure-loss model: a caliber's reference curve (calibers.h) evaluated at a mass flow and
// corrected for the medium's density and viscosity.
#pragma once

#include "calc/power.h"

namespace pl {

inline constexpr double ReferenceDensity = 998.2;   // kg/m3
inline constexpr double ReferenceViscosity = 1.005; // mPa·s
inline constexpr double ViscosityExponent = 0.45;

// Reference loss in kPa of caliber position 0..11 at mass flow r (t/h).
double WaterLossKPa(int caliber, double r, TPowReporter& reporter);

// The factor that corrects a reference loss for a medium of density rho (kg/m3) and dynamic
// viscosity mu (mPa·s), in extended precision: the same at every caliber and flow.
long double MediumCorrection(double rho, double mu, TPowReporter& reporter);

// A reference loss s (kPa) corrected by the medium's factor.
double CorrectedLossKPa(double s, long double correction);

// Loss in kPa for a medium of density rho (kg/m3) and dynamic viscosity mu (mPa·s).
double MediumLossKPa(int caliber, double r, double rho, double mu, TPowReporter& reporter);

} // namespace pl
