/*
 * Plays sounds through the manager and the shared Audio into a pretend device that records each
 * voice it is asked for. Tests act on the manager and then ask heard() which files would be
 * audible, so volume, pause and end are judged together. The fixture writes a sound table and
 * small files into a temporary directory and loads them before each test.
 */
#include "framework/sound/MusicManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Knows what could be heard.
struct Speaker : AudioDevice
{
    struct Voice
    {
        std::string file;
        float volume;
        bool paused = false;
        bool ended = false;
    };

    void preload(const std::string&) override {}
    int start(const std::string& path, bool, float volume) override
    {
        // Voices are never erased, so the index handed back as the voice's number stays valid,
        // even after release() has marked it as ended.
        voices.push_back({path.substr(path.rfind('/') + 1), volume});
        return static_cast<int>(voices.size()) - 1;
    }
    void release(int voice) override { voices.at(voice).ended = true; }
    void setPaused(int voice, bool paused) override { voices.at(voice).paused = paused; }
    void setVolume(int voice, float volume) override { voices.at(voice).volume = volume; }
    bool hasEnded(int voice) const override { return voices.at(voice).ended; }

    std::vector<Voice> voices;
};

class MusicManagerTest : public testing::Test
{
protected:
    MusicManagerTest()
    {
        // The columns "res" and "RES" differ only in case, and "wrong" stands in the first.
        // Hearing "click" therefore proves that the header is matched exactly.
        content.write("table.txt",
                      "id\tres\tname\tRES\n13\twrong\tclick\tclick\n46\t\t\tmap\n48\t\t\tboard\n1\t\t\t*\n");
        for (const std::string file : {"click", "map", "board"})
            content.write("sounds/" + file, "sound");
        // Must come before initMusicData(), which names the table and the sounds relative to this
        // directory.
        Files::setContentDirectory(content.path());
        // Audio now owns the device. The raw pointer only looks on and is good for as long as
        // Audio keeps that device.
        Audio::shared().setDevice(std::unique_ptr<AudioDevice>(speaker));
        manager.initMusicData("table.txt", "sounds");
    }

    // Lists voices in the order they were started, so a file appears once for each voice still
    // sounding.
    std::vector<std::string> heard() const
    {
        std::vector<std::string> files;
        for (const Speaker::Voice& voice : speaker->voices) {
            if (voice.volume > 0 && !voice.paused && !voice.ended)
                files.push_back(voice.file);
        }
        return files;
    }

    TemporaryDirectory content;
    Speaker* speaker = new Speaker;
    tarv::MusicManager manager;
};

TEST_F(MusicManagerTest, EffectsOverlapAndMusicReplacesMusic)
{
    // A second initialisation must be ignored; otherwise the sounds below would be looked up in a
    // place that does not exist.
    manager.initMusicData("another.txt", "elsewhere");
    manager.playMusic(Sound::MapMusic, true);
    EXPECT_NE(manager.playEffect(Sound::ButtonPress), manager.playEffect(Sound::ButtonPress));
    manager.playMusic(Sound::BoardMusic, true);
    // The board's music has ended the map's, while both clicks go on beside it.
    EXPECT_THAT(heard(), ElementsAre("click", "click", "board"));

    manager.stopAllEffects();
    EXPECT_THAT(heard(), ElementsAre("board"));
}

TEST_F(MusicManagerTest, ASoundWithoutAFileLeavesAllAsItIs)
{
    manager.playMusic(Sound::MapMusic, true);

    EXPECT_EQ(manager.playEffect(Sound::None), -1);
    EXPECT_EQ(manager.playMusic(Sound::GiftOpen, true), -1);
    EXPECT_EQ(manager.playMusic(Sound::SlotMachineMusic, true), 0);

    EXPECT_THAT(heard(), ElementsAre("map"));
    // Three sounds failed to start, but only one of them is reported as missing.
    EXPECT_THAT(takeMissingReports(), ElementsAre("sound 91"));
}

TEST_F(MusicManagerTest, VolumesAndPausesHoldForRunningAndForNewSounds)
{
    manager.playEffect(Sound::ButtonPress);
    manager.playMusic(Sound::MapMusic, true);
    manager.setEffectVolume(0);
    // A negative volume must not bring the muted click back.
    manager.setEffectVolume(-1);
    manager.pauseMusic();
    manager.playEffect(Sound::ButtonPress);
    // Replaces the paused music while the pause is on. The new piece has to start paused, and
    // after resuming only it may be heard, not the map.
    manager.playMusic(Sound::BoardMusic, true);
    EXPECT_THAT(heard(), IsEmpty());

    manager.resumeMusic();
    manager.setEffectVolume(1);
    EXPECT_THAT(heard(), ElementsAre("click", "click", "board"));

    manager.pauseEffect();
    manager.setMusicVolume(0);
    manager.playEffect(Sound::ButtonPress);
    EXPECT_THAT(heard(), IsEmpty());
    manager.resumeEffect();
    // The effect started during the pause joins the other two, while the board stays silent
    // because the music volume is 0.
    EXPECT_THAT(heard(), ElementsAre("click", "click", "click"));
}

TEST_F(MusicManagerTest, AnEffectTellsWhenItHasEnded)
{
    int ended = -1;
    const int id =
        manager.playEffect(Sound::ButtonPress, false, [&](int audioId, const std::string&) { ended = audioId; });
    // Plays the device's part in ending the sound. No stage runs here, so Audio has to be polled
    // by hand before the callback can arrive.
    speaker->voices.back().ended = true;
    Audio::shared().poll();

    EXPECT_EQ(ended, id);
}

} // namespace
