/*
 * Resolves file names against a content directory and search paths, and reads, writes and lists
 * files. The directories live in one static `Places`, which has no lock, and later lookups use
 * whatever was set last. Reading goes through `fullPath`, whereas `write` takes its path as given.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view packageRoot = "assets/";

struct Places
{
    fs::path content = ".";
    std::vector<fs::path> searchPaths;
    std::string writable;
};

Places& places()
{
    static Places places;
    return places;
}

// Fixes a relative path to the current directory of this moment, so a later change of directory
// does not move it.
fs::path absolutePath(const std::string& path)
{
    std::error_code error;
    return fs::absolute(path, error).lexically_normal();
}

bool isFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> readWhole(const std::string& path)
{
    // Opened at the end, so that the position is the size; it is -1 when the file could not be
    // opened.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0)
        return std::nullopt;

    std::string bytes(size, '\0');
    if (!file.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

bool writeWhole(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so a late error such as a full disk shows in the check below.
    file.close();
    return !file.fail();
}

} // namespace

void Files::setContentDirectory(const std::string& directory)
{
    places().content = absolutePath(directory);
}

void Files::addSearchPath(const std::string& folder)
{
    auto& searchPaths = places().searchPaths;
    // A folder added twice keeps its first place in the order.
    if (std::ranges::find(searchPaths, fs::path(folder)) == searchPaths.end())
        searchPaths.emplace_back(folder);
}

std::string Files::fullPath(const std::string& name)
{
    // The first match wins, in the order the folders were added. With `/`, an absolute right side
    // replaces everything to its left, which is how absolute folders and names work.
    for (const fs::path& folder : places().searchPaths)
        if (const fs::path path = places().content / folder / name; isFile(path))
            return path;

    const fs::path path = places().content / name;
    return isFile(path) ? path.string() : std::string();
}

bool Files::exists(const std::string& name)
{
    return !fullPath(name).empty();
}

std::optional<std::string> Files::read(const std::string& name)
{
    const std::string path = fullPath(name);
    if (path.empty()) {
        reportMissing("file", name);
        return std::nullopt;
    }

    auto bytes = readWhole(path);
    if (!bytes)
        log("Cannot read %s", path.c_str());
    return bytes;
}

std::string Files::beside(const std::string& file, const std::string& name)
{
    // For example, "maps/town.tmx" and "../tiles.png" give "tiles.png".
    return (fs::path(file).parent_path() / name).lexically_normal();
}

bool Files::setWritableDirectory(const std::string& directory)
{
    // Appending an empty name adds the closing "/".
    const fs::path path = absolutePath(directory) / "";
    places().writable = path;

    std::error_code error;
    fs::create_directories(path, error);
    // Creating files in a directory takes both write and search permission. This check also fails
    // if the directory could not be created.
    return access(path.c_str(), W_OK | X_OK) == 0;
}

const std::string& Files::writableDirectory()
{
    return places().writable;
}

bool Files::write(const std::string& path, std::string_view bytes)
{
    const std::string draft = path + ".part";
    // The draft lies in the same folder, so the rename can replace the target in one step; until
    // then the old file is untouched.
    if (writeWhole(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;

    log("Cannot write %s", path.c_str());
    std::remove(draft.c_str());
    return false;
}

std::vector<std::string> Files::packageEntries(const std::string& folder)
{
    const fs::path& content = places().content;
    // "assets/levels" becomes "levels" below the content directory, while a full path takes the
    // place of that directory.
    const fs::path start = content / (folder.starts_with(packageRoot) ? folder.substr(packageRoot.size()) : folder);

    std::vector<std::string> entries;
    std::error_code error;
    // An error ends the walk, so a folder that does not exist gives an empty list.
    for (fs::recursive_directory_iterator file(start, error), end; !error && file != end; file.increment(error)) {
        // A name that climbs out with "../" lies outside the content directory and is no entry of
        // the package.
        const std::string name = file->path().lexically_normal().lexically_relative(content);
        if (isFile(*file) && !name.starts_with("../"))
            entries.push_back(std::string(packageRoot) + name);
    }
    std::ranges::sort(entries);
    return entries;
}

} // namespace engine
