// Qt is loaded with the chart module only: every other run of the program starts without it.
#include "tests/support/run_cli.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace pl {
namespace {

using test::RunCli;
using test::TCliRun;

TEST(ChartOutput, TheProgramItselfNeedsNoQt)
{
    // The dynamic loader lists what the program needs, and stops before running it.
    ::setenv("LD_TRACE_LOADED_OBJECTS", "1", 1);
    const TCliRun run = RunCli({"units"});
    ::unsetenv("LD_TRACE_LOADED_OBJECTS");
    EXPECT_NE(run.Out.find("libc.so"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("libQt6"), std::string::npos) << run.Out;
}

} // namespace
} // namespace pl
