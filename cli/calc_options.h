// The options of the calc command, read from the command line as given: values are kept as text,
// exactly, for the calculation's own number rules.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pl {

struct TCalcOptions {
    bool Help = false;
    std::optional<std::string_view> Caliber;
    std::optional<std::string_view> Density;
    std::optional<std::string_view> DensityUnit;
    std::optional<std::string_view> Flow;
    std::optional<std::string_view> FlowUnit;
    std::optional<std::string_view> Dynamic;
    std::optional<std::string_view> DynamicUnit;
    std::optional<std::string_view> Kinematic;
    std::optional<std::string_view> KinematicUnit;
    std::optional<std::string_view> PressureUnit;
};

// Accepts "--name VALUE" and "--name=VALUE"; a value may begin with "-" (a negative number).
// Throws TUsageError for an unknown, repeated, missing or contradictory option.
TCalcOptions ParseCalcOptions(std::span<const std::string_view> args);

} // namespace pl
