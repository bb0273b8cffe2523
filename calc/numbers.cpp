#include "numbers.h"

#include "errors.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace pl {

namespace {

// Exponent digits are taken one by one until their value reaches this; another digit is invalid.
constexpr long ExponentDigitLimit = 500;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void notANumber(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The mantissa digits as one integer and the power of ten that scales it.
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    std::int64_t Power = 0;
};

TDecimal parse(std::string_view text, char decimalSeparator)
{
    TDecimal decimal;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text[i] == ' ')
            ++i;
    };
    auto takeDigits = [&] {
        const std::size_t start = i;
        while (i < n && isDigit(text[i]))
            decimal.Digits += text[i++];
        return i - start;
    };

    skipSpaces();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        decimal.Negative = text[i++] == '-';
    const std::size_t integerDigits = takeDigits();
    bool separator = false;
    std::size_t fractionDigits = 0;
    if (i < n && text[i] == decimalSeparator) {
        separator = true;
        ++i;
        fractionDigits = takeDigits();
    }
    if (integerDigits == 0 && !separator)
        notANumber(text);

    long exponent = 0;
    bool exponentNegative = false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            exponentNegative = text[i++] == '-';
        for (; i < n && isDigit(text[i]); ++i) {
            if (exponent >= ExponentDigitLimit)
                notANumber(text);
            exponent = exponent * 10 + (text[i] - '0');
        }
    }
    skipSpaces();
    if (i != n)
        notANumber(text);

    decimal.Power = (exponentNegative ? -exponent : exponent) - static_cast<std::int64_t>(fractionDigits);
    return decimal;
}

} // namespace

long double ReadNumber(std::string_view text, char decimalSeparator)
{
    TDecimal decimal = parse(text, decimalSeparator);
    const std::size_t leading = decimal.Digits.find_first_not_of('0');
    if (leading == std::string::npos)
        return decimal.Negative ? -0.0L : 0.0L;

    const std::size_t significant = decimal.Digits.size() - leading;
    std::string scientific = decimal.Digits.substr(leading);
    scientific += 'e';
    scientific += std::to_string(decimal.Power);

    long double magnitude = 0;
    const auto [end, error] =
        std::from_chars(scientific.data(), scientific.data() + scientific.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        // Past the extended range is no number; below it the value reads as zero.
        const std::int64_t leadingPower = decimal.Power + static_cast<std::int64_t>(significant) - 1;
        if (leadingPower > 0)
            notANumber(text);
        magnitude = 0;
    } else if (error != std::errc() || end != scientific.data() + scientific.size()) {
        notANumber(text);
    }
    return decimal.Negative ? -magnitude : magnitude;
}

namespace {

// A magnitude rounded to 18 significant decimal digits: Digits[0] stands at 10^Exponent.
struct TDigits18 {
    char Digits[18];
    int Exponent;
};

TDigits18 toDigits18(double magnitude)
{
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
    TDigits18 decimal{};
    decimal.Digits[0] = text[0];
    for (int i = 1; i < 18; ++i)
        decimal.Digits[i] = text[i + 1];
    const char* exponent = text + 20; // after "d.<17 digits>e"
    std::from_chars(*exponent == '+' ? exponent + 1 : exponent, result.ptr, decimal.Exponent);
    return decimal;
}

std::uint64_t leadingValue(const TDigits18& decimal, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + static_cast<std::uint64_t>(decimal.Digits[i] - '0');
    return value;
}

// At most 15 significant digits, trailing zeros dropped, then E and the power of ten.
std::string exponentForm(const TDigits18& decimal, bool negative, char decimalSeparator)
{
    std::uint64_t mantissa = leadingValue(decimal, 15) + (decimal.Digits[15] >= '5' ? 1 : 0);
    int exponent = decimal.Exponent;
    if (mantissa == 1'000'000'000'000'000ULL) {
        mantissa /= 10;
        ++exponent;
    }
    std::string digits = std::to_string(mantissa);
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) {
        text += decimalSeparator;
        text.append(digits, 1);
    }
    return text + "E" + std::to_string(exponent);
}

std::string fixedForm(const TDigits18& decimal, bool negative, char decimalSeparator)
{
    std::string integerPart;
    std::string decimals;
    if (decimal.Exponent >= 14) {
        // 15 to 18 integer digits: the 18 digits stand as they are.
        const int integerDigits = decimal.Exponent + 1;
        integerPart.assign(decimal.Digits, integerDigits);
        decimals.assign(decimal.Digits + integerDigits, 18 - integerDigits);
        decimals.resize(3, '0');
    } else {
        // Thousandths: the digits down to 10^-3, rounded on the first dropped digit.
        const int kept = decimal.Exponent + 4;
        std::uint64_t thousandths = 0;
        if (kept > 0)
            thousandths = leadingValue(decimal, kept) + (decimal.Digits[kept] >= '5' ? 1 : 0);
        else if (kept == 0)
            thousandths = decimal.Digits[0] >= '5' ? 1 : 0;
        if (thousandths == 0)
            negative = false;
        integerPart = std::to_string(thousandths / 1000);
        decimals = std::to_string(thousandths % 1000);
        decimals.insert(0, 3 - decimals.size(), '0');
    }
    return (negative ? "-" : "") + integerPart + decimalSeparator + decimals;
}

} // namespace

std::string FormatLoss(double x, char decimalSeparator)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    const bool negative = std::signbit(x);
    const double magnitude = std::fabs(x);
    const TDigits18 decimal = toDigits18(magnitude);
    return magnitude >= 1e18 ? exponentForm(decimal, negative, decimalSeparator)
                             : fixedForm(decimal, negative, decimalSeparator);
}

} // namespace pl
