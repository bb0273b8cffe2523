// The calc command: one calculation from the command line's options, its result on output and
// the power function's reports and any error on diagnostics; or, with --format json, all of that
// in one JSON object on output.
#pragma once

#include "cli/options/calc_options.h"
#include "cli/options/choices.h"
#include "cli/options/evaluation.h"

#include <cstdio>

namespace pl {

// The options' labels checked against their lists; throws TUsageError for a label that names no
// entry. A caliber or flow not given stays empty.
TLabeledInput CheckedInput(const TCalcOptions& options, const TChoices& choices);

// Throws TUsageError for missing or contradicting options and for a label that names no entry;
// returns the exit status. A flow outside the
// curve's increasing range, or a negative loss, is noted on diagnostics; the result stands.
int RunCalc(const TCommandOptions& options, std::FILE* output, std::FILE* diagnostics,
            const TChoices& choices);

} // namespace pl
