/*
 * Plays sounds on SDL_mixer channels, a voice being the channel's number. `open` brings the audio
 * output up before a device exists, and the destructor takes it down. `start` gets the decoded
 * chunk, picks a channel outside `m_takenChannels` and marks it; the mark lasts until `release`,
 * so a sound that has ended can still be asked about without another having moved into its
 * channel.
 */
#include "engine/audio/MixerAudioDevice.h"

#include "engine/audio/SilentAudioDevice.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 64;

bool openOutput()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0)
        return true;

    // Undoes the init above, as no device will come into being whose destructor could.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

std::unique_ptr<AudioDevice> MixerAudioDevice::open()
{
    if (!openOutput()) {
        log("Playing without sound: %s", SDL_GetError());
        return std::make_unique<SilentAudioDevice>();
    }
    Mix_AllocateChannels(channelCount);
    return std::unique_ptr<AudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice()
{
    // Goes before the mixer closes. A file that failed to load left a null chunk here, which
    // Mix_FreeChunk ignores.
    for (const auto& [path, chunk] : m_chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioDevice::start(const std::string& path, bool loop, float volume)
{
    Mix_Chunk* chunk = decoded(path);
    const int channel = freeChannel();
    if (!chunk || channel == noVoice)
        return noVoice;

    // The volume belongs to the channel and outlasts a sound, so it is set first; otherwise the
    // start could be heard at the previous sound's level.
    setVolume(channel, volume);
    // The count is of repeats after the first pass: -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        return noVoice;

    m_takenChannels.insert(channel);
    return channel;
}

void MixerAudioDevice::release(int voice)
{
    Mix_HaltChannel(voice);
    m_takenChannels.erase(voice);
}

void MixerAudioDevice::setPaused(int voice, bool paused)
{
    if (paused)
        Mix_Pause(voice);
    else
        Mix_Resume(voice);
}

void MixerAudioDevice::setVolume(int voice, float volume)
{
    // Scales to the mixer's whole steps up to 128, so 0.5 becomes 64.
    Mix_Volume(voice, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool MixerAudioDevice::hasEnded(int voice) const
{
    // A paused channel still counts as playing, so pausing does not look like an end.
    return Mix_Playing(voice) == 0;
}

Mix_Chunk* MixerAudioDevice::decoded(const std::string& path)
{
    // A failed load stays in the map as null, so a bad file is tried and logged just once.
    const auto [entry, isNew] = m_chunks.try_emplace(path);
    if (isNew) {
        entry->second = Mix_LoadWAV(path.c_str());
        if (!entry->second)
            log("Cannot play %s: %s", path.c_str(), Mix_GetError());
    }
    return entry->second;
}

int MixerAudioDevice::freeChannel() const
{
    for (int channel = 0; channel < channelCount; ++channel)
        if (!m_takenChannels.contains(channel))
            return channel;
    return noVoice;
}

} // namespace engine
