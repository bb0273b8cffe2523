// ReadNumber on arbitrary text with either decimal separator: a number or EConvertError, a number
// it accepts is always finite, and the one-pass route for plain decimals reads what the general
// route reads (a leading blank sends any text the general way).
#include "calc/errors.h"
#include "calc/numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string blankFirst = " " + std::string(text);
    for (const char separator : {'.', ','}) {
        std::optional<long double> value;
        std::optional<long double> general;
        try {
            value = pl::ReadNumber(text, separator);
        } catch (const pl::EConvertError&) {
        }
        try {
            general = pl::ReadNumber(blankFirst, separator);
        } catch (const pl::EConvertError&) {
        }
        if (value.has_value() != general.has_value())
            __builtin_trap();
        if (!value)
            continue;
        if (!std::isfinite(*value) || std::memcmp(&*value, &*general, 10) != 0)
            __builtin_trap();
    }
    return 0;
}
