/*
 * Makes a uniquely named folder in the system's temporary directory and ties its life to the
 * object.
 */
#include "drive/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/// mkdtemp puts a unique name in place of the last six characters.
const std::string kNamePattern = "tablewren-" + std::string(6, 'X');

} // namespace

TemporaryDirectory::TemporaryDirectory() : m_path(fs::temp_directory_path() / kNamePattern)
{
    // Writes the unique name into the string's own buffer.
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("Cannot make " + m_path);
    // Added afterwards, because the pattern must end in its X's.
    m_path += '/';
}

TemporaryDirectory::~TemporaryDirectory()
{
    // Keeps `remove_all` from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TemporaryDirectory::write(const std::string& name, std::string_view bytes) const
{
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
