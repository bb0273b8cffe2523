// Runs the real pressure-loss-cli with arguments and standard input, and collects what it wrote.
#pragma once

#include <string>
#include <vector>

namespace pl::test {

struct TCliRun {
    int ExitStatus = -1;
    std::string Out;
    std::string Err;
};

// outputPath: where standard output goes instead of being collected.
TCliRun RunCli(const std::vector<std::string>& args, const std::string& input = {},
               const std::string& outputPath = {});

// A file in the test's temporary directory holding text; removed with the object.
class TTempFile {
public:
    explicit TTempFile(const std::string& text);
    ~TTempFile();
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace pl::test
