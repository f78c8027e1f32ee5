/*
 * Finds the default folders and prepares the given ones for the engine. `openFolders` goes from
 * check to check, and the first that fails throws the message meant for the player. The content
 * comes first, so a missing build is reported before the data folder is touched. The store is
 * asked for only once the lock is held.
 */
#include "desktop/Folders.h"

#include "engine/files/Files.h"
#include "engine/store/KeyValueStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

using namespace engine;

namespace desktop {
namespace {

/// Without one of these, the game could not even say on screen that something is missing.
constexpr const char* kFilesToSpeakWith[] = {"fonts/display.ttf", "text/lan_en.txt", "ui/UI/UI.plist",
                                             "ui/UI/UI.pvr.ccz", "ui/host/HostAlert.csb"};

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The file is never closed: the system lets go of the lock when the process ends, however it ends. Where the file
/// system has no locks, the game runs without.
bool isHeldByAnotherProcess(const std::string& lockFile)
{
    const int file = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Only EWOULDBLOCK means that someone else holds the lock; a file that cannot be opened, or
    // another failure, counts as free. The lock belongs to this one opening of the file, so a
    // second call for the same folder would be refused even within this process.
    return file >= 0 && flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

void requireContent(const std::string& content)
{
    const std::string advice = ". Build it, or name it with --content.";
    // With an error code, a path that cannot be examined counts as missing instead of throwing an
    // exception with a text of its own.
    std::error_code error;
    if (!std::filesystem::is_directory(content + "/game", error))
        throw std::runtime_error("There is no game content in " + content + advice);
    for (const char* file : kFilesToSpeakWith) {
        if (!std::filesystem::exists(content + "/game/" + file, error))
            throw std::runtime_error(
                std::string("The game content in ").append(content).append(" lacks ").append(file).append(advice));
    }
}

} // namespace

std::string defaultContentFolder()
{
    // SDL's path ends in a separator, so "/opt/game/" gives "/opt/game/content". Without a path,
    // the folder is sought in the current directory.
    const std::unique_ptr<char, void (*)(void*)> executableFolder(SDL_GetBasePath(), SDL_free);
    return std::string(executableFolder ? executableFolder.get() : "") + "content";
}

std::string defaultDataFolder()
{
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME: "/home/player" gives
    // "/home/player/.local/share/tablewren".
    if (const std::string dataHome = environment("XDG_DATA_HOME"); dataHome.starts_with('/'))
        return dataHome + "/tablewren";
    const std::string home = environment("HOME");
    return home.empty() ? "" : home + "/.local/share/tablewren";
}

void openFolders(const std::string& content, const std::string& data)
{
    requireContent(content);
    Files::setContentDirectory(content);

    // Empty is what `defaultDataFolder` returns when it finds no home.
    if (data.empty())
        throw std::runtime_error("There is no home folder to keep the game in. Name a folder with --data.");
    if (!Files::setWritableDirectory(data))
        throw std::runtime_error("The data folder " + data + " cannot be written to. Name another with --data.");
    if (isHeldByAnotherProcess(Files::writableDirectory() + "lock"))
        throw std::runtime_error("Tablewren is already running with the data in " + data + ".");
    if (!KeyValueStore::shared().isOpen())
        throw std::runtime_error("The saved game in " + data +
                                 " cannot be opened, and was left as it is. Is the disk " +
                                 "full, or the file protected?");
}

} // namespace desktop
