// The batch command: calculates every row of a CSV table, streamed, and writes the table back to
// output with the columns loss, warnings and error added.
#pragma once

#include "cli/options/choices.h"

#include <cstdio>
#include <string_view>

namespace pl {

// inputPath "-" reads the standard input. With rangeWarnings a last column, range_warning, notes
// flows outside the curve's increasing range and negative losses. Returns the exit status; throws
// std::system_error when the output cannot be written.
int RunBatch(std::string_view inputPath, bool rangeWarnings, std::FILE* output,
             std::FILE* diagnostics, const TChoices& choices);

} // namespace pl
