// Manual pages written in roff (man macros) from plain text: each section's text is shown line
// for line as the program prints it, so the page reads like the program's own help.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pl {

struct TManSection {
    std::string Heading;   // "SYNOPSIS", "EXIT STATUS", ...
    std::string Paragraph; // filled text, shown before Verbatim; may be empty
    std::string Verbatim;  // lines kept as they are; may be empty
};

struct TManPage {
    std::string Name;    // the program, "pressure-loss-cli"
    std::string Summary; // what it is, in one line after the name
    std::string Source;  // package and version, "pressure-loss 1.1.0"
    std::vector<TManSection> Sections;
};

// One line of text as roff shows it: backslashes and minus signs escaped (so options can be
// copied from the page), and a leading "." or "'" kept from being read as a request.
std::string RoffLine(std::string_view line);

// The page in roff, section 1.
std::string RoffPage(const TManPage& page);

} // namespace pl
