// The units command: every list a calculation chooses from, with positions, labels and defaults.
#pragma once

#include "cli/options/choices.h"

#include <cstdio>

namespace pl {

void PrintUnits(std::FILE* output, const TChoices& choices);

} // namespace pl
