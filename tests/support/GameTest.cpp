/*
 * Starts, drives and shuts down the game for a test, and records its sounds and Java calls. A
 * saved state is prepared by really playing: a forked child runs the game, saves and exits, and
 * the test's own process then launches on the same data folder. This has to happen before the
 * launch, as a child must begin without a running game. The methods that open screens return once
 * these are in front and ready.
 */
#include "support/GameTest.h"

#include "core/table/ExcelParser.h"
#include "desktop/host/DesktopHost.h"
#include "drive/Script.h"
#include "drive/Shortcuts.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/base/Log.h"
#include "framework/screen/UIDialog.h"
#include "framework/screen/UILayer.h"
#include "framework/screen/UIManager.h"
#include "progress/player/UserData.h"

#include <json/value.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

using namespace engine;
using tarv::UIManager;

namespace {

constexpr const char* kEndTimeFile = "end-time";

class RecordingAudioDevice : public SilentAudioDevice
{
public:
    explicit RecordingAudioDevice(std::vector<std::string>& played) : m_played(played) {}

    int start(const std::string& path, bool loop, float volume) override
    {
        m_played.push_back(path);
        return SilentAudioDevice::start(path, loop, volume);
    }

private:
    std::vector<std::string>& m_played;
};

Sound soundOf(const std::string& path, const tarv::ExcelParser& soundTable)
{
    for (const auto& row : soundTable.getContextMap()) {
        // The slash makes the whole file name count: a cell "b.mp3" fits "a/b.mp3" but not
        // "a/ab.mp3". The first cell of the row holds the number of the sound.
        if (std::ranges::any_of(row, [&](const std::string& cell) { return path.ends_with("/" + cell); }))
            return static_cast<Sound>(std::stoi(row.front()));
    }
    return Sound::None;
}

} // namespace

GameTest::GameTest()
{
    options.data = m_folder.path("data");
}

void GameTest::TearDown()
{
    shutDown();
    // The recording device writes into a member of this test, while the shared audio lives on, so
    // it must be replaced before the test is destroyed.
    Audio::shared().setDevice(std::make_unique<SilentAudioDevice>());
    EXPECT_THAT(takeMissingReports(), testing::IsEmpty()) << "The game asked for content that does not exist";
}

void GameTest::inEarlierRun(const std::function<void()>& scenario)
{
    if (isLaunched())
        throw drive::Failure("An earlier run must come before the start");
    // Text still in a buffer would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        playAndExit(scenario);

    int status = 0;
    // The status is also nonzero if a signal ended the child.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw drive::Failure("An earlier run failed");
    // The next run starts at the time when the earlier one ended, so the game's clock does not
    // jump back.
    std::ifstream(m_folder.path(kEndTimeFile)) >> options.time;
}

// It exits as a killed game would: only what was saved remains, and the folder is left for the next run.
void GameTest::playAndExit(const std::function<void()>& scenario)
{
    try {
        scenario();
        // The time is noted while the game is still up, before the shutdown in the next step.
        m_folder.write(kEndTimeFile, std::to_string(now()));
        GameTest::TearDown();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    std::fflush(nullptr);
    // The child's failed checks are not seen by the parent's test framework, so the exit code has
    // to carry them over.
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

// The change happens in another process: what it saves remains, but variables of the test that it
// sets keep their old values here.
void GameTest::givenPlayer(const std::function<void(UserData&)>& change)
{
    inEarlierRun([&] {
        startEmpty();
        change(player());
        player().savaData();
    });
}

void GameTest::givenPlayerAt(int stage, int coins)
{
    givenPlayer([stage, coins](UserData& player) {
        advanceTo(player, stage);
        // Coins can only be added here, so the difference is passed: with 5000 in hand and 3000
        // wanted, it is -2000.
        player.addCurrentCoin(coins - static_cast<int>(player.getCurrentCoin()));
        player.setLastClumRewardDay();
    });
}

void GameTest::startOnMapAt(int stage, int coins)
{
    givenPlayerAt(stage, coins);
    start();
    until("UISelectLevel");
}

void GameTest::advanceTo(UserData& player, int stage)
{
    drive::advanceTo(player, stage);
}

void GameTest::start()
{
    // Comes before the launch, so that sounds and Java calls of the start are recorded too.
    startRecording();
    launch(options);
}

void GameTest::startEmpty()
{
    startRecording();
    launchEmpty(options);
}

void GameTest::startWith(const GameApplication::ScreenFactory& screen)
{
    startEmpty();
    const Ref<tarv::UILayer> layer = screen();
    UIManager::getInstance()->openScene(layer);
    waitFor([&] { return layer && layer->isOnStage() && isReady(); }, "the screen");
}

void GameTest::startWithDialog(const std::function<tarv::UIDialog*()>& dialog)
{
    startEmpty();
    open(dialog());
}

void GameTest::open(tarv::UIDialog* dialog)
{
    // Keeps a reference for the length of the wait, which compares the front dialog with this
    // pointer.
    const Ref<tarv::UIDialog> keep = dialog;
    UIManager::getInstance()->showDialogWithAnimate(dialog);
    waitFor([&] { return front() == dialog && isReady(); }, "the dialog");
}

Json::Value GameTest::run(const std::string& line)
{
    return drive::runCommand(*this, line);
}

UserData& GameTest::player()
{
    return *UserData::getInstance();
}

// Returns the sounds since the last call and empties the record. A file that the table does not
// list appears as `Sound::None`.
std::vector<Sound> GameTest::takeSounds()
{
    tarv::ExcelParser soundTable;
    soundTable.parser("text/music.txt");
    std::vector<Sound> sounds;
    for (const std::string& path : std::exchange(m_playedFiles, {}))
        sounds.push_back(soundOf(path, soundTable));
    return sounds;
}

// Does nothing unless the environment variable names a folder.
void GameTest::keepShot(const std::string& name) const
{
    if (const char* folder = std::getenv("TABLEWREN_SHOTS"))
        shot(std::string(folder) + "/" + name + ".png");
}

void GameTest::startRecording()
{
    Audio::shared().setDevice(std::make_unique<RecordingAudioDevice>(m_playedFiles));
    options.onJavaCall = [this](const JavaCall& call) { javaCalls.push_back(call.describe()); };
}
