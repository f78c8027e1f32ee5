#pragma once

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace engine {

/// Reads the entries of a zip file, which may be protected by a password.
class ZipArchive
{
public:
    /// Finds the file through the search paths. Nothing, and a log line, when it is absent or no archive.
    static std::optional<ZipArchive> open(const std::string& file, const std::string& password = {});

    /// Nothing, and a log line, when the entry is absent or damaged or the password is wrong.
    std::optional<std::string> read(const std::string& entry) const;

private:
    ZipArchive(zip* archive, std::string file);

    std::unique_ptr<zip, void (*)(zip*)> m_archive;
    std::string m_file;
};

} // namespace engine
