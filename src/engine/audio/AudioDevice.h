#pragma once

#include <string>

namespace engine {

/// What `Audio` needs of a sound back end. Files are full paths; a voice is one sound being played.
class AudioDevice
{
public:
    static constexpr int noVoice = -1;

    virtual ~AudioDevice() = default;

    virtual void preload(const std::string& path) = 0;

    /// The number stays the sound's own until it is passed to `release`, even after the sound has ended.
    virtual int start(const std::string& path, bool loop, float volume) = 0;
    virtual void release(int voice) = 0;

    virtual void setPaused(int voice, bool paused) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool hasEnded(int voice) const = 0;
};

} // namespace engine
