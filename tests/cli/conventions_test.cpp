// The command line's conventions, run as the real program: -h and --help for the program and for
// each command, -V and --version, and "--" to end the options.
#include "tests/support/run_cli.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace pl::test {
namespace {

using TArgs = std::vector<std::string>;

const std::vector<std::string> Commands{"calc", "batch", "table", "curve", "units"};

// The first line of a command's description in the usage text: "calc    prints ...".
std::string DescriptionStart(const std::string& command)
{
    return "\n" + command + std::string(8 - command.size(), ' ');
}

TEST(Conventions, EachCommandHasItsOwnUsage)
{
    for (const std::string& command : Commands) {
        const TCliRun help = RunCli({command, "--help"});
        EXPECT_EQ(help.ExitStatus, 0) << command;
        EXPECT_EQ(help.Err, "") << command;
        EXPECT_TRUE(help.Out.starts_with("Usage:\n  pressure-loss-cli " + command + "\n") ||
                    help.Out.starts_with("Usage:\n  pressure-loss-cli " + command + " "))
            << help.Out;
        EXPECT_NE(help.Out.find("  pressure-loss-cli " + command + " -h | --help\n"),
                  std::string::npos)
            << command;
        EXPECT_NE(help.Out.find("\nExit status:\n"), std::string::npos) << command;
        for (const std::string& other : Commands) {
            const bool own = other == command;
            EXPECT_EQ(help.Out.find(DescriptionStart(other)) != std::string::npos, own)
                << command << " --help, description of " << other;
        }
        for (const TArgs& same : {TArgs{command, "-h"}, TArgs{"--help", command},
                                  TArgs{"-h", command}, TArgs{command, "-h", "--bogus"}})
            EXPECT_EQ(RunCli(same).Out, help.Out) << testing::PrintToString(same);
    }
}

TEST(Conventions, ProgramUsageNamesEveryCommandAndTheShortForms)
{
    const TCliRun help = RunCli({"--help"});
    EXPECT_EQ(help.ExitStatus, 0);
    EXPECT_EQ(RunCli({"-h"}).Out, help.Out);
    for (const std::string& command : Commands)
        EXPECT_NE(help.Out.find(DescriptionStart(command)), std::string::npos) << command;
    EXPECT_NE(help.Out.find("pressure-loss-cli COMMAND -h | --help\n"
                            "  pressure-loss-cli -h | --help | -V | --version\n"),
              std::string::npos);
}

TEST(Conventions, VersionNamesTheCopyrightAndTheLicence)
{
    const TCliRun version = RunCli({"--version"});
    EXPECT_EQ(version.ExitStatus, 0);
    EXPECT_TRUE(version.Out.starts_with("pressure-loss-cli 1.1.0\n"
                                        "Copyright (c) 2026 The pressure-loss developers\n"
                                        "Licence: MIT"))
        << version.Out;
    EXPECT_EQ(version.Out.back(), '\n');
    EXPECT_EQ(RunCli({"-V"}).Out, version.Out);
}

TEST(Conventions, UsageErrors)
{
    const struct {
        TArgs Args;
        std::string Message;
    } cases[] = {
        {{"--version", "extra"}, "--version takes no arguments"},
        {{"-V", "calc"}, "-V takes no arguments"},
        {{"bogus", "--help"}, "unknown command 'bogus'"},
        {{"--help", "bogus"}, "unknown command 'bogus'"},
        {{"--help", "calc", "batch"}, "--help takes at most one command"},
        {{"units", "extra"}, "unknown option 'extra' for units (valid: --help)"},
        {{"calc", "--caliber", "25", "--density", "1", "--flow", "1", "--dynamic", "1", "--", "x"},
         "calc takes no arguments besides its options, not 'x'"},
        {{"table", "--", "--help"}, "table takes no arguments besides its options, not '--help'"},
        {{"batch", "a.csv", "b.csv"}, "batch takes at most one input file"},
        {{"batch", "--range-warnings=yes"}, "--range-warnings takes no value"},
    };
    for (const auto& c : cases) {
        const TCliRun run = RunCli(c.Args);
        EXPECT_EQ(run.ExitStatus, 2) << testing::PrintToString(c.Args);
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(run.Err.starts_with("usage error: " + c.Message)) << run.Err;
    }
}

TEST(Conventions, DoubleDashEndsTheOptions)
{
    const TTempDir dir;
    const std::string header = "caliber,density,density_unit,flow,flow_unit,viscosity_mode,"
                               "viscosity,viscosity_unit,pressure_unit\n";
    const std::string row = "25,998.2,,10,,dynamic,1.005,,\n";
    std::ofstream(dir.File("-pumps.csv"), std::ios::binary) << header << row;
    // Run in the file's directory, so that its name is one that begins with "-".
    const auto batchIn = [&dir](const TArgs& args) {
        TArgs batchArgs{"batch"};
        batchArgs.insert(batchArgs.end(), args.begin(), args.end());
        return RunCliIn(dir.File(""), batchArgs);
    };
    const TCliRun asOption = batchIn({"-pumps.csv"});
    EXPECT_EQ(asOption.ExitStatus, 2);
    EXPECT_TRUE(asOption.Err.starts_with("usage error: unknown option '-pumps.csv' for batch"))
        << asOption.Err;
    const TCliRun asFile = batchIn({"--range-warnings", "--", "-pumps.csv"});
    EXPECT_EQ(asFile.ExitStatus, 0) << asFile.Err;
    EXPECT_EQ(asFile.Out.substr(asFile.Out.find('\n') + 1),
              "25,998.2,,10,,dynamic,1.005,,,38.655,,,\n");

    const TCliRun standardInput = RunCli({"batch", "--", "-"}, header + row);
    EXPECT_EQ(standardInput.ExitStatus, 0) << standardInput.Err;
    EXPECT_TRUE(standardInput.Out.ends_with(",38.655,,\n")) << standardInput.Out;
    const TCliRun calc = RunCli({"calc", "--caliber", "25", "--density", "998.2", "--flow", "10",
                                 "--dynamic", "1.005", "--"});
    EXPECT_EQ(calc.Out, "38.655\n");
}

} // namespace
} // namespace pl::test
