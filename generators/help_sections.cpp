#include "generators/help_sections.h"

#include <cctype>
#include <string>

namespace pl {

namespace {

// "Exit status:", but not "run   runs:", a description in the aligned columns of a list.
bool IsHeading(std::string_view line)
{
    return !line.empty() && line.front() != ' ' && line.back() == ':' &&
           line.find("  ") == std::string_view::npos;
}

std::string SectionName(std::string_view heading)
{
    heading.remove_suffix(1);
    if (heading == "Usage")
        return "SYNOPSIS";
    std::string name(heading);
    for (char& c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

} // namespace

std::vector<TManSection> HelpSections(std::string_view help)
{
    std::vector<TManSection> sections;
    bool inHeadedBlock = false; // below a heading, before the blank line that ends its block
    bool inUntitled = false;    // in the paragraphs between headed blocks
    int untitledCount = 0;
    for (const std::string_view line : Lines(help)) {
        if (IsHeading(line)) {
            sections.push_back({SectionName(line), {}, {}});
            inHeadedBlock = true;
            inUntitled = false;
            continue;
        }
        if (line.empty()) {
            inHeadedBlock = false;
            if (inUntitled)
                sections.back().Verbatim += '\n';
            continue;
        }
        if (!inHeadedBlock && !inUntitled) {
            sections.push_back({untitledCount++ == 0 ? "DESCRIPTION" : "NOTES", {}, {}});
            inUntitled = true;
        }
        sections.back().Verbatim += std::string(line) + '\n';
    }
    // Paragraphs are parted by a blank line; the last needs none after it.
    for (TManSection& section : sections)
        while (section.Verbatim.ends_with("\n\n"))
            section.Verbatim.pop_back();
    return sections;
}

} // namespace pl
