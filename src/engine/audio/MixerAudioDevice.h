#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <set>

struct Mix_Chunk;

namespace engine {

/// Plays sounds through SDL_mixer. Each file is decoded once and kept.
class MixerAudioDevice : public AudioDevice
{
public:
    /// The mixer on the default output, or a silent device when the machine has none.
    static std::unique_ptr<AudioDevice> open();

    ~MixerAudioDevice() override;

    void preload(const std::string& path) override { decoded(path); }
    int start(const std::string& path, bool loop, float volume) override;
    void release(int voice) override;

    void setPaused(int voice, bool paused) override;
    void setVolume(int voice, float volume) override;
    bool hasEnded(int voice) const override;

private:
    MixerAudioDevice() = default;

    Mix_Chunk* decoded(const std::string& path);
    int freeChannel() const;

    std::map<std::string, Mix_Chunk*> m_chunks;
    std::set<int> m_takenChannels;
};

} // namespace engine
