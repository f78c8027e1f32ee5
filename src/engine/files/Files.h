#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads the game's files. A relative name is tried below each search path in turn and then in the content
/// directory itself; an absolute name stands for itself.
class Files
{
public:
    /// Where the shipped files are. The host sets it before launch.
    static void setContentDirectory(const std::string& directory);

    /// Appends a folder to look in, which is relative to the content directory unless it is absolute.
    static void addSearchPath(const std::string& folder);

    /// Empty when there is no such file.
    static std::string fullPath(const std::string& name);
    static bool exists(const std::string& name);

    /// The whole file, as text or bytes. Nothing when it cannot be read; an absent file is also reported missing, so
    /// ask `exists` first about one that is optional.
    static std::optional<std::string> read(const std::string& name);

    /// The name of a file that `file` refers to relative to its own folder, such as a sheet's image.
    static std::string beside(const std::string& file, const std::string& name);

    /// Where the player's data is kept. Creates the directory; false when it cannot be written to.
    static bool setWritableDirectory(const std::string& directory);

    /// Ends in "/". Empty until the host has set one.
    static const std::string& writableDirectory();

    /// Replaces the file at a full path, wholly or not at all.
    static bool write(const std::string& path, std::string_view bytes);

    /// The sorted entries of the application package below a folder. The package holds the content directory as
    /// "assets/", which begins every entry; the folder is given in that form or as a full path.
    static std::vector<std::string> packageEntries(const std::string& folder);
};

} // namespace engine
