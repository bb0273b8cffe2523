// Where the curve command's chart may land: only a regular file or a new name, by its bytes.
#include "tests/support/run_cli.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace pl::test {
namespace {

std::vector<std::string> chartArgs(const std::string& output)
{
    return {"curve", "--caliber", "25", "--density", "850", "--dynamic", "20", "--output", output};
}

// Renaming onto a device or a pipe would destroy the node; only a regular file is replaced.
TEST(ChartOutput, AnythingButARegularFileIsRefusedAndLeftAlone)
{
    namespace fs = std::filesystem;
    const TTempDir dir;
    const std::string fifo = dir.File("fifo.svg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string linkToFifo = dir.File("link.svg");
    fs::create_symlink(fifo, linkToFifo);
    const std::string linkToNothing = dir.File("dangling.png");
    fs::create_symlink(dir.File("nothing.png"), linkToNothing);
    for (const std::string& path : {fifo, linkToFifo, linkToNothing}) {
        const TCliRun run = RunCli(chartArgs(path));
        EXPECT_EQ(run.ExitStatus, 1) << path;
        EXPECT_EQ(run.Err, "error: cannot write '" + path + "': not a regular file\n");
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(linkToFifo)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(linkToNothing)));
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"fifo.svg", "link.svg", "dangling.png"}));
}

// Through a symbolic link the file it leads to gets the chart; the link stays a link.
TEST(ChartOutput, ThroughASymbolicLinkTheFileItLeadsToIsReplaced)
{
    namespace fs = std::filesystem;
    const TTempDir dir;
    const std::string target = dir.File("target.svg");
    std::ofstream(target) << "old";
    const std::string link = dir.File("link.svg");
    fs::create_symlink(target, link);
    const TCliRun run = RunCli(chartArgs(link));
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    std::ifstream written(target);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(written), {}).starts_with("<?xml"));
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"link.svg", "target.svg"}));
}

// A name that is not UTF-8 is the file's name as it stands, not a neighbour's.
TEST(ChartOutput, ANameIsUsedByteForByte)
{
    const TTempDir dir;
    const std::string name = "chart\xff.svg";
    const TCliRun run = RunCli(chartArgs(dir.File(name)));
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(dir.Names(), std::set<std::string>{name});
}

} // namespace
} // namespace pl::test
