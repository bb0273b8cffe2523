#include "generators/roff.h"

#include <cctype>

namespace pl {

namespace {

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

void AppendLines(std::string& roff, std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        roff += RoffLine(text.substr(0, end));
        roff += '\n';
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

} // namespace

std::string RoffLine(std::string_view line)
{
    std::string roff;
    if (!line.empty() && (line.front() == '.' || line.front() == '\''))
        roff += "\\&";
    for (const char c : line) {
        if (c == '\\')
            roff += "\\e";
        else if (c == '-')
            roff += "\\-";
        else
            roff += c;
    }
    return roff;
}

std::string RoffPage(const TManPage& page)
{
    std::string roff = ".TH " + RoffLine(UpperCase(page.Name)) + " 1 \"\" \"" +
                       RoffLine(page.Source) + "\" \"User Commands\"\n";
    roff += ".SH NAME\n" + RoffLine(page.Name) + " \\- " + RoffLine(page.Summary) + "\n";
    for (const TManSection& section : page.Sections) {
        roff += ".SH " + RoffLine(section.Heading) + "\n";
        if (!section.Paragraph.empty()) {
            roff += ".PP\n";
            AppendLines(roff, section.Paragraph);
        }
        if (!section.Verbatim.empty()) {
            roff += ".PP\n.nf\n";
            AppendLines(roff, section.Verbatim);
            roff += ".fi\n";
        }
    }
    return roff;
}

} // namespace pl
