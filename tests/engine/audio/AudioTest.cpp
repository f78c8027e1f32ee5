/*
 * Checks playing, pausing, volumes and the reporting of finished sounds, by listening to the mix
 * itself. The sounds are a generated wave of constant level, so a sample of the mix shows which of
 * them are playing and how loudly. Mixer tests wait for real time to pass, while the test without
 * a device just polls. Ids returned by play tie the steps together.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/base/Log.h"
#include "support/TemporaryDirectory.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <atomic>

using namespace engine;
using testing::ElementsAre;

namespace {

// Low enough for two sounds to add up to 16000 without being clipped at the 16-bit limit of 32767.
constexpr std::int16_t level = 8000;

// Joins the raw bytes of the numbers, so the type of an argument decides its width in the file: an
// int gives four bytes, a short two.
template <typename... Numbers>
std::string bytesOf(Numbers... numbers)
{
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// A tenth of a second at one constant level, so that the mix tells how much is playing.
std::string steadyWave()
{
    std::string samples;
    for (int i = 0; i < 4410; ++i)
        samples += bytesOf(level);
    // 4410 samples of two bytes are 8820. The RIFF size adds 36 for the header fields that follow
    // it, giving 8856.
    const int size = static_cast<int>(samples.size());
    return "RIFF" + bytesOf(size + 36) + "WAVEfmt " +
           bytesOf(16, short{1}, short{1}, 44100, 88200, short{2}, short{16}) + "data" + bytesOf(size) + samples;
}

} // namespace

class AudioTest : public testing::Test
{
protected:
    void useMixer(const char* driver)
    {
        // SDL reads this variable when audio is opened, so it must be set first.
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio.setDevice(MixerAudioDevice::open());
    }

    // Gives up after 20,000 rounds of at least a millisecond, so a sound that never gets there
    // fails the test after some 20 seconds.
    bool pollUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 20'000 && !done(); ++i) {
            usleep(1000);
            audio.poll();
        }
        return done();
    }

    bool mixReaches(int expected)
    {
        // The mixer calls back on its own thread, hence the atomic. It is static because a plain
        // function pointer cannot carry a capture.
        static std::atomic<int> heard;
        Mix_SetPostMix([](void*, Uint8* mix, int) { heard = *reinterpret_cast<std::int16_t*>(mix); }, nullptr);
        // Clears what an earlier call heard. None of the expected levels is within 10 of -1000, so
        // a fresh mix has to arrive.
        heard = -1000;
        return pollUntil([expected] { return std::abs(heard - expected) < 10; });
    }

    TemporaryDirectory folder;
    std::string file = folder.write("steady.wav", steadyWave());
    Audio audio;
};

TEST_F(AudioTest, SoundsOverlapEachWithItsOwnVolumeAndPause)
{
    useMixer("dummy");
    const int first = audio.play(file, true);
    const int second = audio.play(file, true, 0);
    EXPECT_TRUE(mixReaches(level));
    audio.setVolume(second, 0.5f);
    // Full volume and half volume add up: 8000 + 4000 = 12000.
    EXPECT_TRUE(mixReaches(level * 3 / 2));

    // The first sound is paused twice, by itself and with the rest. Resuming all lifts just the
    // second pause, so 4000 from the other sound is heard.
    audio.pause(first);
    audio.pauseAll();
    EXPECT_TRUE(mixReaches(0));
    audio.resumeAll();
    EXPECT_TRUE(mixReaches(level / 2));
    audio.resume(first);
    audio.stop(second);
    EXPECT_TRUE(mixReaches(level));
}

TEST_F(AudioTest, ADeadIdDoesNotReachTheSoundThatTookItsChannel)
{
    useMixer("dummy");
    const int dead = audio.play(file);
    ASSERT_TRUE(pollUntil([&] { return !audio.isAlive(dead); }));

    EXPECT_NE(audio.play(file, true), dead);
    // Neither an ended id nor noSound may touch the new sound, which must still be heard at full
    // level.
    for (const int id : {dead, Audio::noSound}) {
        audio.setVolume(id, 0);
        audio.pause(id);
        audio.stop(id);
    }
    EXPECT_TRUE(mixReaches(level));
    EXPECT_EQ(audio.play(folder.write("broken.wav", "RIFF")), Audio::noSound);
}

TEST_F(AudioTest, WithoutADeviceSoundsStillEndAndAbsentOnesAreReported)
{
    useMixer("no such driver");
    std::vector<int> finished;
    const auto play = [&](bool loop) {
        const int id = audio.play(file, loop);
        audio.setFinishCallback(id, [&](int ended, const std::string&) { finished.push_back(ended); });
        return id;
    };

    // Of the five sounds, one may finish here: the others are paused, stopped or looping. The
    // second poll shows that an ending is not reported again, and a stop does not count as
    // finishing.
    const int once = play(false);
    const int paused = play(false);
    audio.pause(paused);
    audio.stop(play(false));
    audio.makeLooping(play(false));
    play(true);
    audio.poll();
    audio.poll();
    EXPECT_THAT(finished, ElementsAre(once));

    audio.resume(paused);
    audio.poll();
    EXPECT_THAT(finished, ElementsAre(once, paused));
    EXPECT_EQ(audio.play("absent.wav"), Audio::noSound);
    EXPECT_THAT(takeMissingReports(), ElementsAre("sound absent.wav"));
}
