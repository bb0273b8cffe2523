#include "cli/commands/calc_command.h"

#include "cli/command_line_separator.h"
#include "cli/exit_status.h"
#include "sizing/range_warnings.h"

namespace pl {

namespace {

// Shows each report as it comes; the calculation goes on.
class TWarningPrinter final : public TPowReporter {
public:
    explicit TWarningPrinter(std::FILE* diagnostics) : m_diagnostics(diagnostics) {}
    void Report(const std::string& message) override
    {
        std::fprintf(m_diagnostics, "warning: %s\n", message.c_str());
    }

private:
    std::FILE* m_diagnostics;
};

std::string_view CheckedLabel(const TChoiceList& list, std::optional<std::string_view> label)
{
    const std::string_view text = label.value_or(std::string_view());
    if (list.Resolve(text) < 0)
        throw TUsageError(list.UnknownMessage(text));
    return text;
}

} // namespace

TLabeledInput CheckedInput(const TCalcOptions& options, const TChoices& choices)
{
    const bool dynamic = options.Dynamic.has_value();
    TLabeledInput labeled;
    if (options.Caliber)
        labeled.Caliber = CheckedLabel(choices.Caliber, options.Caliber);
    labeled.Density = *options.Density;
    labeled.DensityUnit = CheckedLabel(choices.Density, options.DensityUnit);
    labeled.Flow = options.Flow.value_or(std::string_view());
    labeled.FlowUnit = CheckedLabel(choices.Flow, options.FlowUnit);
    labeled.Mode = dynamic ? "dynamic" : "kinematic";
    labeled.Viscosity = dynamic ? *options.Dynamic : *options.Kinematic;
    labeled.ViscosityUnit = dynamic ? CheckedLabel(choices.Dynamic, options.DynamicUnit)
                                    : CheckedLabel(choices.Kinematic, options.KinematicUnit);
    labeled.PressureUnit = CheckedLabel(choices.Pressure, options.PressureUnit);
    return labeled;
}

int RunCalc(const TCalcOptions& options, std::FILE* output, std::FILE* diagnostics,
            const TChoices& choices)
{
    const TLabeledInput labeled = CheckedInput(options, choices);
    TWarningPrinter warnings(diagnostics);
    TEvaluator evaluator(choices);
    TEvaluation result;
    evaluator.Evaluate(labeled, warnings, result);
    if (result.Failed) {
        std::fprintf(diagnostics, "error: %s\n", result.Text.c_str());
        return ExitFailure;
    }
    for (const std::string& warning :
         RangeWarnings(evaluator.Input(), result.Text, CommandLineSeparator))
        std::fprintf(diagnostics, "warning: %s\n", warning.c_str());
    std::fprintf(output, "%s\n", result.Text.c_str());
    return ExitSuccess;
}

} // namespace pl
