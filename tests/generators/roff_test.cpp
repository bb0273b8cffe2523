// Text reaches the page as it was written: nothing in it is read as a roff request or escape.
#include "generators/roff.h"

#include <gtest/gtest.h>

namespace pl {
namespace {

TEST(RoffLine, EscapesWhatRoffWouldReadAsMarkup)
{
    const struct {
        const char* Text;
        const char* Roff;
    } cases[] = {
        {"plain text", "plain text"},
        {"--caliber MM", "\\-\\-caliber MM"},
        {"C:\\path", "C:\\epath"},
        {".TH not a request", "\\&.TH not a request"},
        {"'quoted at the start", "\\&'quoted at the start"},
        {"middle . and ' stay", "middle . and ' stay"},
        {"  软件使用说明", "  软件使用说明"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoffLine(c.Text), c.Roff) << c.Text;
}

TEST(RoffPage, HeadsThePageAndKeepsVerbatimLinesApart)
{
    const TManPage page{"tool", "does-things", "pkg 1.0", {{"SYNOPSIS", {}, "tool -x\n.y"}}};
    EXPECT_EQ(RoffPage(page), ".TH TOOL 1 \"\" \"pkg 1.0\" \"User Commands\"\n"
                              ".SH NAME\ntool \\- does\\-things\n"
                              ".SH SYNOPSIS\n.PP\n.nf\ntool \\-x\n\\&.y\n.fi\n");
}

} // namespace
} // namespace pl
