// Numbers written for people (a few significant digits) and for programs (exact), and a
// result text read back as a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pl {

// Three significant digits, whole numbers in full, no exponent for everyday magnitudes:
// 5.25, 0.0893, 425, 62829.
std::string ShortNumber(double x);

// The shortest text that reads back as the same double: 5.252623760930322 (with "." as the
// separator unless another is given).
std::string ExactNumber(double x, char decimalSeparator = '.');

// An entry text without the spaces the number rules allow around it, as the user meant it.
std::string_view WrittenValue(std::string_view text);

// The text with the decimal separator `from` written as `to` and any `to` as `from`: a number
// text of one separator read with the other gives the same value, and a text that was no number
// stays none.
std::string WithSeparator(std::string_view text, char from, char to);

// The value a result text written with decimalSeparator shows; none for "INF", "-INF" and "NAN".
std::optional<double> ShownValue(std::string_view resultText, char decimalSeparator);

} // namespace pl
