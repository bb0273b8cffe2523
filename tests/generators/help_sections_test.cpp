// A help text is cut at its headings into the sections of a manual page.
#include "generators/help_sections.h"

#include <gtest/gtest.h>

namespace pl {
namespace {

TEST(HelpSections, HeadedBlocksAndTheParagraphsBetweenThem)
{
    const std::vector<TManSection> sections = HelpSections("Usage:\n"
                                                           "  tool run\n"
                                                           "  tool stop\n"
                                                           "\n"
                                                           "Runs things.\n"
                                                           "\n"
                                                           "run   runs:\n"
                                                           "      fast\n"
                                                           "\n"
                                                           "Exit status:\n"
                                                           "  0  fine\n"
                                                           "\n"
                                                           "A last word.\n");
    ASSERT_EQ(sections.size(), 4U);
    EXPECT_EQ(sections[0].Heading, "SYNOPSIS");
    EXPECT_EQ(sections[0].Verbatim, "  tool run\n  tool stop\n");
    EXPECT_EQ(sections[1].Heading, "DESCRIPTION");
    EXPECT_EQ(sections[1].Verbatim, "Runs things.\n\nrun   runs:\n      fast\n");
    EXPECT_EQ(sections[2].Heading, "EXIT STATUS");
    EXPECT_EQ(sections[2].Verbatim, "  0  fine\n");
    EXPECT_EQ(sections[3].Heading, "NOTES");
    EXPECT_EQ(sections[3].Verbatim, "A last word.\n");
}

} // namespace
} // namespace pl
