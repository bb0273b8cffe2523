#include "cli/options/calc_options.h"

#include "cli/exit_status.h"
#include "sizing/text_list.h"

#include <algorithm>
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

const TOption* FindCalcOption(std::string_view name, std::span<const std::string_view> withoutCalc)
{
    if (std::find(withoutCalc.begin(), withoutCalc.end(), name) != withoutCalc.end())
        return nullptr;
    for (const TOption& option : Options)
        if (option.Name == name)
            return &option;
    return nullptr;
}

[[noreturn]] void ThrowUnknown(std::string_view name, std::string_view command,
                               std::span<const std::string_view> withoutCalc,
                               std::span<const std::string_view> own)
{
    std::string valid;
    for (const TOption& option : Options)
        if (FindCalcOption(option.Name, withoutCalc) != nullptr)
            AppendListed(valid, option.Name, ", ");
    for (const std::string_view name : own)
        AppendListed(valid, name, ", ");
    throw TUsageError("unknown option '" + std::string(name) + "' for " + std::string(command) +
                      " (valid: " + valid + ", --help)");
}

void Require(const std::optional<std::string_view>& value, std::string_view name,
             std::string_view command)
{
    if (!value)
        throw TUsageError(std::string(command) + " needs " + std::string(name));
}

} // namespace

void CheckMediumOptions(const TCalcOptions& options, std::string_view command, bool needsFlow)
{
    Require(options.Density, "--density VALUE", command);
    if (needsFlow)
        Require(options.Flow, "--flow VALUE", command);
    if (options.Dynamic.has_value() == options.Kinematic.has_value())
        throw TUsageError(std::string(command) +
                          " needs exactly one of --dynamic VALUE and --kinematic VALUE");
    if (options.DynamicUnit && !options.Dynamic)
        throw TUsageError("--dynamic-unit applies only with --dynamic");
    if (options.KinematicUnit && !options.Kinematic)
        throw TUsageError("--kinematic-unit applies only with --kinematic");
}

TCommandOptions ParseCommandOptions(std::span<const std::string_view> args,
                                    std::string_view command,
                                    std::span<const std::string_view> withoutCalc,
                                    std::span<const std::string_view> own)
{
    TCommandOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help") {
            options.Calc.Help = true;
            return options;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const TOption* option = FindCalcOption(name, withoutCalc);
        const bool isOwn =
            option == nullptr && std::find(own.begin(), own.end(), name) != own.end();
        if (option == nullptr && !isOwn)
            ThrowUnknown(name, command, withoutCalc, own);
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw TUsageError(std::string(name) + " needs a value");
        }
        if (isOwn) {
            options.Own.push_back({name, value});
            continue;
        }
        if (options.Calc.*option->Value)
            throw TUsageError(std::string(name) + " is given more than once");
        options.Calc.*option->Value = value;
    }
    return options;
}

TCalcOptions ParseCalcOptions(std::span<const std::string_view> args)
{
    const TCalcOptions options = ParseCommandOptions(args, "calc", {}, {}).Calc;
    if (options.Help)
        return options;
    Require(options.Caliber, "--caliber MM", "calc");
    CheckMediumOptions(options, "calc", true);
    return options;
}

} // namespace pl
