#include "sizing/display_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace pl {

std::string ShortNumber(double x)
{
    char text[64];
    const double magnitude = std::abs(x);
    if (x == 0 || !std::isfinite(x) || magnitude < 1e-4 || magnitude >= 1e7) {
        std::snprintf(text, sizeof text, "%.3g", x);
        return text;
    }
    const int decimals = std::max(0, 2 - int(std::floor(std::log10(magnitude))));
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    std::string shown = text;
    if (shown.find('.') != std::string::npos) {
        shown.erase(shown.find_last_not_of('0') + 1);
        if (shown.back() == '.')
            shown.pop_back();
    }
    return shown;
}

std::string ExactNumber(double x, char decimalSeparator)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, x);
    std::string written(text, result.ptr);
    std::replace(written.begin(), written.end(), '.', decimalSeparator);
    return written;
}

std::string_view WrittenValue(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return text;
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string WithSeparator(std::string_view text, char from, char to)
{
    std::string written(text);
    for (char& c : written)
        c = c == from ? to : c == to ? from : c;
    return written;
}

std::optional<double> ShownValue(std::string_view resultText, char decimalSeparator)
{
    std::string text(resultText);
    std::replace(text.begin(), text.end(), decimalSeparator, '.');
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace pl
