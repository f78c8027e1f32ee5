#pragma once

#include "engine/audio/AudioDevice.h"

#include <set>

namespace engine {

/// Stands in when there is no sound output: a sound ends at once, and a looping one never.
class SilentAudioDevice : public AudioDevice
{
public:
    void preload(const std::string&) override {}
    int start(const std::string& path, bool loop, float volume) override;
    void release(int voice) override { m_looping.erase(voice); }

    void setPaused(int, bool) override {}
    void setVolume(int, float) override {}
    bool hasEnded(int voice) const override { return !m_looping.contains(voice); }

private:
    std::set<int> m_looping;
    int m_nextVoice = 0;
};

} // namespace engine
