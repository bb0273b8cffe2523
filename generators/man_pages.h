// The manual pages of the two programs, made from the texts the programs themselves show: the
// command line's --help and --version, and the window's help message.
#pragma once

#include "generators/roff.h"

namespace pl {

TManPage CliManPage();
TManPage WindowManPage();

} // namespace pl
