// Temporary files for tests, in the system's temporary directory ($TMPDIR or /tmp on Linux),
// removed with the object that made them.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace pl::test {

// An empty directory of the test's own.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    // The path of name inside the directory (the file need not exist).
    std::string File(const std::string& name) const { return (m_path / name).string(); }
    // The names of what the directory holds.
    std::set<std::string> Names() const;

private:
    std::filesystem::path m_path;
};

// A file holding text, alone in a directory of its own.
class TTempFile {
public:
    explicit TTempFile(const std::string& text);
    const std::string& Path() const { return m_path; }

private:
    TTempDir m_dir;
    std::string m_path;
};

} // namespace pl::test
