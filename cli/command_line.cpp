#include "cli/command_line.h"

#include "cli/commands/batch_command.h"
#include "cli/commands/calc_command.h"
#include "cli/commands/command_table.h"
#include "cli/commands/curve_command.h"
#include "cli/commands/table_command.h"
#include "cli/commands/units_command.h"
#include "cli/exit_status.h"
#include "cli/options/calc_options.h"
#include "cli/options/choices.h"
#include "cli/usage_text.h"

#include <algorithm>
#include <exception>
#include <string>

namespace pl {

namespace {

constexpr std::string_view ValidCommands =
    "(valid: calc, batch, table, curve, units, --help, --version)";

void Print(std::FILE* output, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), output);
}

struct TBatchArgs {
    std::string_view Input = "-";
    bool RangeWarnings = false;
};

TBatchArgs BatchArgs(std::span<const std::string_view> args)
{
    TBatchArgs batch;
    bool inputGiven = false;
    for (const std::string_view arg : args) {
        if (arg == "--range-warnings") {
            batch.RangeWarnings = true;
            continue;
        }
        if (arg.starts_with("-") && arg != "-")
            throw TUsageError("unknown option '" + std::string(arg) +
                              "' for batch (valid: --range-warnings, --help)");
        if (inputGiven)
            throw TUsageError("batch takes at most one input file");
        batch.Input = arg;
        inputGiven = true;
    }
    return batch;
}

int RunCommand(std::span<const std::string_view> args, std::FILE* output, std::FILE* diagnostics)
{
    if (args.empty())
        throw TUsageError("a command is needed " + std::string(ValidCommands));
    const std::string_view command = args[0];
    const std::span<const std::string_view> rest = args.subspan(1);
    const bool wantsHelp =
        command == "--help" ||
        (command != "calc" && std::find(rest.begin(), rest.end(), "--help") != rest.end());
    if (wantsHelp) {
        Print(output, UsageText());
        return ExitSuccess;
    }
    if (command == "--version") {
        Print(output, VersionText());
        return ExitSuccess;
    }
    const TChoices choices;
    if (command == "calc") {
        const TCommandOptions options = ParseCalcOptions(rest, CommandSpec("calc"));
        if (options.Calc.Help) {
            Print(output, UsageText());
            return ExitSuccess;
        }
        return RunCalc(options, output, diagnostics, choices);
    }
    if (command == "batch") {
        const TBatchArgs batch = BatchArgs(rest);
        return RunBatch(batch.Input, batch.RangeWarnings, output, diagnostics, choices);
    }
    if (command == "table")
        return RunTable(rest, output, diagnostics, choices);
    if (command == "curve")
        return RunCurve(rest, output, diagnostics, choices);
    if (command == "units") {
        if (!rest.empty())
            throw TUsageError("units takes no arguments");
        PrintUnits(output, choices);
        return ExitSuccess;
    }
    throw TUsageError("unknown command '" + std::string(command) + "' " +
                      std::string(ValidCommands));
}

} // namespace

int RunCommandLine(std::span<const std::string_view> args, std::FILE* output,
                   std::FILE* diagnostics)
{
    int status = ExitSuccess;
    try {
        status = RunCommand(args, output, diagnostics);
    } catch (const TUsageError& error) {
        std::fprintf(diagnostics, "usage error: %s\nTry 'pressure-loss-cli --help'.\n",
                     error.what());
        return ExitUsage;
    } catch (const std::exception& error) {
        std::fprintf(diagnostics, "error: %s\n", error.what());
        return ExitFailure;
    }
    // A result that never reached its reader is no success.
    if (std::fflush(output) != 0 || std::ferror(output)) {
        std::fprintf(diagnostics, "error: cannot write the output\n");
        return ExitFailure;
    }
    return status;
}

} // namespace pl
