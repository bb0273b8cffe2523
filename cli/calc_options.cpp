#include "calc_options.h"

#include "exit_status.h"

#include <array>
#include <string>

namespace pl {

namespace {

struct TOption {
    std::string_view Name;
    std::optional<std::string_view> TCalcOptions::*Value;
};

constexpr std::array<TOption, 10> Options{{
    {"--caliber", &TCalcOptions::Caliber},
    {"--density", &TCalcOptions::Density},
    {"--density-unit", &TCalcOptions::DensityUnit},
    {"--flow", &TCalcOptions::Flow},
    {"--flow-unit", &TCalcOptions::FlowUnit},
    {"--dynamic", &TCalcOptions::Dynamic},
    {"--dynamic-unit", &TCalcOptions::DynamicUnit},
    {"--kinematic", &TCalcOptions::Kinematic},
    {"--kinematic-unit", &TCalcOptions::KinematicUnit},
    {"--pressure-unit", &TCalcOptions::PressureUnit},
}};

const TOption& FindOption(std::string_view name)
{
    for (const TOption& option : Options)
        if (option.Name == name)
            return option;
    std::string valid;
    for (const TOption& option : Options)
        valid += (valid.empty() ? "" : ", ") + std::string(option.Name);
    throw TUsageError("unknown option '" + std::string(name) + "' for calc (valid: " + valid + ", --help)");
}

void Require(const std::optional<std::string_view>& value, std::string_view name)
{
    if (!value)
        throw TUsageError("calc needs " + std::string(name));
}

void CheckComplete(const TCalcOptions& options)
{
    Require(options.Caliber, "--caliber MM");
    Require(options.Density, "--density VALUE");
    Require(options.Flow, "--flow VALUE");
    if (options.Dynamic.has_value() == options.Kinematic.has_value())
        throw TUsageError("calc needs exactly one of --dynamic VALUE and --kinematic VALUE");
    if (options.DynamicUnit && !options.Dynamic)
        throw TUsageError("--dynamic-unit applies only with --dynamic");
    if (options.KinematicUnit && !options.Kinematic)
        throw TUsageError("--kinematic-unit applies only with --kinematic");
}

} // namespace

TCalcOptions ParseCalcOptions(std::span<const std::string_view> args)
{
    TCalcOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help") {
            options.Help = true;
            return options;
        }
        const std::size_t equals = arg.find('=');
        const TOption& option = FindOption(arg.substr(0, equals));
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw TUsageError(std::string(option.Name) + " needs a value");
        }
        if (options.*option.Value)
            throw TUsageError(std::string(option.Name) + " is given more than once");
        options.*option.Value = value;
    }
    CheckComplete(options);
    return options;
}

} // namespace pl
