// A program's help text cut into manual page sections. A line at the left margin that ends in
// ":" and has no run of blanks ("Usage:", "Exit status:") heads the indented block below it; the
// paragraphs between such blocks describe the program.
#pragma once

#include "generators/roff.h"

#include <string_view>
#include <vector>

namespace pl {

// "Usage:" becomes SYNOPSIS, the other headings are written in capitals, and the first untitled
// paragraphs DESCRIPTION (later ones NOTES).
std::vector<TManSection> HelpSections(std::string_view help);

} // namespace pl
