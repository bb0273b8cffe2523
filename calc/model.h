// The pressure-loss model: each caliber's reference curve (loss in kPa of water at 20 °C against
// mass flow in t/h), corrected for the medium's density and viscosity.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pl {

struct TCaliberCurve {
    std::string_view Label; // nominal bore in mm, as the caliber list shows it
    double A3, A2, A1, A0;
};

inline constexpr std::array<TCaliberCurve, 12> CaliberCurves{{
    {"3", -1919.78406, 24298.43171, 281.87553, 1.45018},
    {"4", -15003.12854, 7954.78294, -42.60629, 1.45247},
    {"6", -46.07612, 361.53825, 15.67944, 0.86964},
    {"10", -0.45384, 33.41021, 6.58024, 0.18984},
    {"15", -0.33493, 24.17096, 2.40276, 0.59497},
    {"20", -0.00986, 1.4437, 0.64434, 0.77411},
    {"25", -0.00464, 0.43791, -0.07813, 0.28543},
    {"32", -0.00221, 0.32619, -0.2124, 1.92205},
    {"40", -0.00022, 0.14, 0.074, 1.003},
    {"50", 0.0000304975, 0.0211025, 0.156429, 0.357653},
    {"80", 0.00000719, 0.00181547, 0.12652864, -0.65352368},
    {"100", 0.00000152551, 0.000354847, 0.0978, -1.34},
}};

inline constexpr double ReferenceDensity = 998.2;   // kg/m3
inline constexpr double ReferenceViscosity = 1.005; // mPa·s
inline constexpr double ViscosityExponent = 0.45;

// Receives the power function's error reports ("pow: DOMAIN error", "pow: OVERFLOW error");
// the calculation goes on after each one.
class TPowReporter {
public:
    virtual ~TPowReporter() = default;
    virtual void Report(const std::string& message) = 0;
};

// The power operation for the exponents 3, 2 and 0.45, with its error reports.
long double pow(double x, double y, TPowReporter& reporter);

// Reference loss in kPa of caliber position 0..11 at mass flow r (t/h).
double WaterLossKPa(int caliber, double r, TPowReporter& reporter);

// Loss in kPa for a medium of density rho (kg/m3) and dynamic viscosity mu (mPa·s).
double MediumLossKPa(int caliber, double r, double rho, double mu, TPowReporter& reporter);

} // namespace pl
