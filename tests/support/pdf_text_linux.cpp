#include "tests/support/pdf_text.h"

#include <cstdio>
#include <sstream>

namespace pl::test {

namespace {

// The output of a poppler tool run on path, followed by the arguments after; the path is quoted
// for the shell.
std::string toolOutput(const std::string& tool, const std::string& path,
                       const std::string& after = {})
{
    std::string quoted = "'";
    for (const char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    std::FILE* pipe = ::popen((tool + " " + quoted + after + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return {};
    std::string output;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    return ::pclose(pipe) == 0 ? output : std::string();
}

} // namespace

std::string PdfText(const std::string& path)
{
    return toolOutput("pdftotext -layout -enc UTF-8", path, " -");
}

int PdfPages(const std::string& path)
{
    std::istringstream info(toolOutput("pdfinfo", path));
    for (std::string line; std::getline(info, line);)
        if (line.rfind("Pages:", 0) == 0)
            return std::stoi(line.substr(6));
    return 0;
}

} // namespace pl::test
