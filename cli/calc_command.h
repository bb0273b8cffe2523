// The calc command: one calculation from the command line's options, its result on output and
// the power function's reports and any error on diagnostics.
#pragma once

#include "calc_options.h"
#include "choices.h"

#include <cstdio>

namespace pl {

// Throws TUsageError for a label that names no entry; returns the exit status.
int RunCalc(const TCalcOptions& options, std::FILE* output, std::FILE* diagnostics, const TChoices& choices);

} // namespace pl
