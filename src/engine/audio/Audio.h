#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioDevice;

/// Plays sound files, any number at once. Each sound gets an id that is never used again, so the id of one that has
/// ended, like `noSound`, can be passed anywhere and is ignored. Silent until the host gives it a device.
class Audio
{
public:
    using FinishCallback = std::function<void(int id, const std::string& file)>;

    static constexpr int noSound = -1;

    static Audio& shared();

    Audio();
    ~Audio();

    /// Stops whatever is playing.
    void setDevice(std::unique_ptr<AudioDevice> device);

    void preload(const std::string& file);

    /// Volumes run from 0 to 1; at 0 the sound still plays. `noSound` when the file is absent or cannot be played.
    int play(const std::string& file, bool loop = false, float volume = 1);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    void setVolume(int id, float volume);

    /// Lets a sound that was started without a loop repeat from now on.
    void makeLooping(int id);

    /// Called when the sound has played to its end, not when it is stopped.
    void setFinishCallback(int id, FinishCallback callback);

    /// Holds every sound. One that was paused by its id stays paused after `resumeAll`.
    void pauseAll();
    void resumeAll();

    /// True from `play` until the sound is stopped or has ended, paused or not.
    bool isAlive(int id) const { return m_sounds.contains(id); }

    /// Once a frame: forgets the sounds that have ended and calls their callbacks.
    void poll();

private:
    struct Sound
    {
        std::string file;
        int voice;
        bool loop;
        float volume;
        bool paused = false;
        FinishCallback onFinish;
    };

    Sound* find(int id);
    bool isHeld(const Sound& sound) const { return sound.paused || m_allPaused; }
    bool start(Sound& sound);
    void setPaused(int id, bool paused);
    void setAllPaused(bool paused);
    void finish(int id);

    std::unique_ptr<AudioDevice> m_device;
    std::map<int, Sound> m_sounds;
    int m_nextId = 0;
    bool m_allPaused = false;
};

} // namespace engine
