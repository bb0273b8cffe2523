// pressure-loss-cli batch between two pipes, as another program that talks to it row by row.
#include "tests/support/cli_session.h"

#include <gtest/gtest.h>

#include <string>

namespace pl::test {
namespace {

const std::string Header =
    "caliber,density,density_unit,flow,flow_unit,viscosity_mode,viscosity,viscosity_unit,"
    "pressure_unit";

// A program that writes one row and waits for its answer gets it; rows already waiting are
// answered together.
TEST(BatchTest, AnswersEachRowOnAPipeAsItComes)
{
    TCliSession session({"batch"});
    session.Write(Header + "\n");
    ASSERT_EQ(session.ReadLine(20), Header + ",loss,warnings,error");
    for (int row = 0; row < 3; ++row) {
        session.Write("25,998.2,,10,,dynamic,1.005,,\n");
        ASSERT_EQ(session.ReadLine(20), "25,998.2,,10,,dynamic,1.005,,,38.655,,") << row;
    }
    session.Write("25,998.2,,10,,dynamic,1.005,,\n3,998.2,,0,,dynamic,1.005,,\n");
    ASSERT_EQ(session.ReadLine(20), "25,998.2,,10,,dynamic,1.005,,,38.655,,");
    ASSERT_EQ(session.ReadLine(20), "3,998.2,,0,,dynamic,1.005,,,1.450,,");
    EXPECT_EQ(session.Finish(), 0);
}

} // namespace
} // namespace pl::test
