#pragma once

#include <string>
#include <string_view>

/// A new, empty directory that is removed with all it holds.
class TemporaryDirectory
{
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    /// The full path of something inside; without a name, the directory's own, ending in "/".
    std::string path(const std::string& name = {}) const { return m_path + name; }

    /// Makes the folders on the way too, and returns the full path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string m_path;
};
