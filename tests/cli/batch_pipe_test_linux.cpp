// pressure-loss-cli batch between two pipes, as another program that talks to it row by row.
#include "tests/support/cli_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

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

// A row that comes in pieces is answered once its last piece is in, without waiting for more.
TEST(BatchTest, AnswersARowThatComesInPieces)
{
    TCliSession session({"batch"});
    session.Write(Header + "\n");
    ASSERT_EQ(session.ReadLine(20), Header + ",loss,warnings,error");
    session.Write("25,998.2,,10,,dyn");
    // Time for the program to read the first piece alone (read together, the case still holds).
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    session.Write("amic,1.005,,\n");
    ASSERT_EQ(session.ReadLine(20), "25,998.2,,10,,dynamic,1.005,,,38.655,,");
    EXPECT_EQ(session.Finish(), 0);
}

} // namespace
} // namespace pl::test
