/*
 * Starts the real game as a child process and checks how it ends when it cannot run, and that a
 * failed start leaves the saved data as it was. The tests prepare a temporary home folder, call
 * play and compare the printed text together with the exit status. Tests that spoil the disk or
 * the folder restore it before they open the store again.
 */
#include "desktop/Folders.h"
#include "engine/store/KeyValueStore.h"
#include "support/FullDisk.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

class Program : public testing::Test
{
protected:
    /// What the game prints, and then its exit status.
    std::string play(const std::string& arguments, const std::string& video = "offscreen") const
    {
        // The launcher follows the video driver without a gap, so a launcher must bring its own
        // leading space. Errors are merged into the output, and echo adds the exit status as the
        // last line.
        const std::string command = "XDG_DATA_HOME='" + home.path() +
                                    "' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=" + video + launcher + " '" +
                                    desktop::defaultContentFolder() + "/../tablewren' " + arguments + " 2>&1; echo $?";
        const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string output;
        for (int byte = 0; (byte = std::fgetc(pipe.get())) != EOF;)
            output += static_cast<char>(byte);
        return output;
    }

    // The pattern must match the whole output, so one line of explanation and status 1 are allowed
    // and nothing else.
    static auto failsSaying(const std::string& words)
    {
        return testing::MatchesRegex("[^\n]*" + words + "[^\n]*\n1\n");
    }

    std::string storeFile() const { return home.path("tablewren/store.db"); }

    void givenASave() const
    {
        // Writing the lock file also makes the folder that the store goes into. The store is a
        // temporary object, gone at the end of its statement, so the game does not meet it still
        // open.
        home.write("tablewren/lock", "");
        engine::KeyValueStore(storeFile()).setString("userdata", "{}");
    }

    TemporaryDirectory home;
    std::string launcher;
};

TEST_F(Program, ExplainsInOneLineWhyItCannotStart)
{
    EXPECT_THAT(play("--content /nowhere"), failsSaying("no game content in /nowhere"));
    EXPECT_THAT(play("--data " + home.write("file", "") + "/below"), failsSaying("cannot be written to"));
    EXPECT_THAT(play("", "absent"), failsSaying("no display"));
}

TEST_F(Program, NamesAMissingFileThatItCannotDoWithout)
{
    // With this font present the folder is no longer rejected as having no game content, and the
    // start gets as far as the missing text.
    home.write("content/game/fonts/display.ttf", "");

    EXPECT_THAT(play("--content " + home.path("content")), failsSaying("lacks text/lan_en.txt"));
}

TEST_F(Program, LeavesTheSaveAloneOnAFullDisk)
{
    givenASave();
    // The optional lets the test end the full disk early, before the store is opened again below.
    std::optional<FullDisk> full(std::in_place);
    const std::string output = play("");
    full.reset();

    EXPECT_THAT(output, testing::EndsWith("Is the disk full, or the file protected?\n1\n"));
    EXPECT_EQ(engine::KeyValueStore(storeFile()).getString("userdata"), "{}");
}

TEST_F(Program, LeavesTheSaveAloneInAReadOnlyFolder)
{
    givenASave();
    // Permissions bind the superuser only without this capability.
    if (geteuid() == 0)
        launcher = " setpriv --bounding-set -dac_override --inh-caps -dac_override";
    chmod(home.path("tablewren").c_str(), 0555);
    const std::string output = play("");
    // The folder is made writable again before the checks, because the store is reopened in it.
    chmod(home.path("tablewren").c_str(), 0755);

    EXPECT_THAT(output, failsSaying("cannot be written to"));
    EXPECT_EQ(engine::KeyValueStore(storeFile()).getString("userdata"), "{}");
}

TEST_F(Program, RefusesToShareItsDataFolder)
{
    // The test's own process opens the folder first, which makes the game started by play the
    // second one.
    desktop::openFolders(desktop::defaultContentFolder(), home.path("tablewren"));

    EXPECT_THAT(play(""), failsSaying("already running"));
}

TEST_F(Program, ReadsItsCommandLine)
{
    EXPECT_THAT(play("--version"), testing::MatchesRegex("Tablewren [0-9.]+\n0\n"));
    // The sizes fail in different ways: no numbers, zero, a third part, and a width too large for
    // 32 bits.
    for (const std::string size : {"big", "0x0", "1280x720x3", "99999999999x720"})
        EXPECT_THAT(play("--size " + size), testing::ContainsRegex("expected WxH.*\n(.*\n)*2\n$"));
    // Giving an option twice is no usage error: the run gets past the command line and fails on
    // the content, with status 1 instead of 2.
    EXPECT_THAT(play("--time-host a --time-host b --content /nowhere"), failsSaying("no game content"));
}

} // namespace
