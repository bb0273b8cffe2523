#include "calc/power.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace pl {

namespace {

// Inside this band an integer power is plain repeated multiplication; outside it the power is
// taken through the exponential, which is where it can leave the double range.
constexpr long double BandLow = 0x1p-256L;
constexpr long double BandHigh = 0x1p256L;

void report(TPowReporter& reporter, const char* error)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s: %s error", "pow", error);
    reporter.Report(text);
}

long double integerPower(double x, int n, TPowReporter& reporter)
{
    const long double base = x;
    const long double magnitude = std::fabs(base);
    if (magnitude >= BandLow && magnitude < BandHigh)
        return n == 3 ? (base * base) * base : base * base;

    const long double power = std::pow(magnitude, static_cast<long double>(n));
    if (std::isinf(static_cast<double>(power))) {
        report(reporter, "OVERFLOW");
        return std::numeric_limits<long double>::infinity();
    }
    // Too small for a double: nothing of it would survive the store.
    const long double kept = static_cast<double>(power) == 0 ? 0.0L : power;
    return (n % 2 == 1 && x < 0) ? -kept : kept;
}

// y·log2(x) and 2^f - 1 (|f| <= 1) on the x87 unit, in extended precision.
long double scaledLog2(long double x, long double y)
{
    long double result;
    __asm__("fyl2x" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

long double exp2Minus1(long double f)
{
    long double result;
    __asm__("f2xm1" : "=t"(result) : "0"(f));
    return result;
}

// 2^k as a double, built from its bits, for |k| <= 1022.
double powerOfTwo(int k)
{
    const std::uint64_t bits = static_cast<std::uint64_t>(k + 1023) << 52;
    double result = 0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// x^y for a normal x > 0, to about one unit in the last place of the extended type. The binary
// exponent of x is split off first, so that the logarithm carries only a small value and loses
// no absolute precision; y·k is exact for the exponent used (53 + 11 bits).
long double realPower(double x, double y)
{
    int k = 0;
    const double mantissa = std::frexp(x, &k);
    const long double scaledExponent = static_cast<long double>(y) * k;
    const long double whole = std::rint(scaledExponent);
    const long double t = (scaledExponent - whole) + scaledLog2(mantissa, y);
    const long double n = std::rint(t);
    // |y·log2 x| stays below 500 for the exponent used, so the scale is a normal double.
    return (exp2Minus1(t - n) + 1.0L) * powerOfTwo(static_cast<int>(whole + n));
}

} // namespace

long double ReportedPower(double x, double y, TPowReporter& reporter)
{
    if (x == 0 || std::fpclassify(x) == FP_SUBNORMAL)
        return 0.0L;
    if (y == 3 || y == 2)
        return integerPower(x, static_cast<int>(y), reporter);
    if (x < 0) {
        report(reporter, "DOMAIN");
        return std::numeric_limits<long double>::quiet_NaN();
    }
    return realPower(x, y);
}

} // namespace pl
