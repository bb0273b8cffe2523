#include "calc/model.h"

#include "calc/calibers.h"
#include "calc/extended.h"

namespace pl {

double WaterLossKPa(int caliber, double r, TPowReporter& reporter)
{
    const TCaliberCurve& curve = CaliberCurves[static_cast<std::size_t>(caliber)];
    // The reports come in this order: the cube, then the square.
    const long double cube = ReportedPower(r, 3, reporter);
    const long double square = ReportedPower(r, 2, reporter);
    const long double s =
        Add(Add(Add(Mul(curve.A3, cube), Mul(curve.A2, square)), Mul(curve.A1, r)), curve.A0);
    return Store(s);
}

long double MediumCorrection(double rho, double mu, TPowReporter& reporter)
{
    const double c = Store(Div(mu, ReferenceViscosity));
    const long double v = ReportedPower(c, ViscosityExponent, reporter);
    return Mul(v, Div(ReferenceDensity, rho));
}

double CorrectedLossKPa(double s, long double correction)
{
    return Store(Mul(correction, s));
}

double MediumLossKPa(int caliber, double r, double rho, double mu, TPowReporter& reporter)
{
    // The reference curve's reports come before the correction's.
    const double s = WaterLossKPa(caliber, r, reporter);
    return CorrectedLossKPa(s, MediumCorrection(rho, mu, reporter));
}

} // namespace pl
