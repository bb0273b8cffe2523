// A PDF read back by Debian's poppler tools: its text (pdftotext, in reading order) and its
// number of pages (pdfinfo). Linux only.
#pragma once

#include <string>

namespace pl::test {

// Empty when the file cannot be read as a PDF.
std::string PdfText(const std::string& path);

// 0 when the file cannot be read as a PDF.
int PdfPages(const std::string& path);

} // namespace pl::test
