#include "tests/support/temp_files.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace pl::test {

// A new directory under a name nobody else holds; creating it is the test of that.
TTempDir::TTempDir()
{
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device entropy;
    std::mt19937_64 random(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path path = base / ("pl-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(path)) {
            m_path = path;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary directory");
}

TTempDir::~TTempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::set<std::string> TTempDir::Names() const
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.insert(entry.path().filename().string());
    return names;
}

TTempFile::TTempFile(const std::string& text) : m_path(m_dir.File("file"))
{
    std::ofstream(m_path, std::ios::binary) << text;
}

} // namespace pl::test
