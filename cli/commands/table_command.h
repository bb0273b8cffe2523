// The table command: every caliber at one flow and medium side by side, and with --max-loss the
// smallest caliber that keeps the loss within the limit inside its curve's increasing range.
#pragma once

#include "cli/options/calc_options.h"
#include "cli/options/choices.h"

#include <cstdio>
#include <string_view>

namespace pl {

// options as ParseCommandOptions read them. Throws TUsageError; returns the exit status: 1 when a
// row has an error (shown in its row, as batch does), or a limit is given and no caliber fits it
// (the text table says so, CSV and JSON leave that to diagnostics).
int RunTable(const TCommandOptions& options, std::FILE* output, std::FILE* diagnostics,
             const TChoices& choices);

} // namespace pl
