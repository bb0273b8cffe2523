// ReadNumber on arbitrary text with either decimal separator: a number or EConvertError, and a
// number it accepts is always finite.
#include "calc/errors.h"
#include "calc/numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','}) {
        try {
            if (!std::isfinite(pl::ReadNumber(text, separator)))
                __builtin_trap();
        } catch (const pl::EConvertError&) {
        }
    }
    return 0;
}
