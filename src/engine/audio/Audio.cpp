/*
 * Gives each playing sound an id and maps it to a voice of the current device. play finds the
 * file, starts a voice and stores the sound; later calls look the id up and do nothing once the
 * sound is gone. poll has to be called regularly, because it is what notices ended voices,
 * releases them, and restarts loops or reports the finish. Until another device is set, a silent
 * one takes the calls.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::string locate(const std::string& file)
{
    std::string path = Files::fullPath(file);
    if (path.empty())
        reportMissing("sound", file);
    return path;
}

// Written so that NaN, which fails the comparison, becomes 0 like a negative volume.
float validVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio& Audio::shared()
{
    static Audio audio;
    return audio;
}

Audio::Audio() : m_device(std::make_unique<SilentAudioDevice>()) {}

Audio::~Audio() = default;

void Audio::setDevice(std::unique_ptr<AudioDevice> device)
{
    // Voices belong to the device that started them, so the sounds are forgotten along with it,
    // without calling their finish callbacks.
    m_sounds.clear();
    m_device = std::move(device);
}

void Audio::preload(const std::string& file)
{
    if (const std::string path = locate(file); !path.empty())
        m_device->preload(path);
}

int Audio::play(const std::string& file, bool loop, float volume)
{
    Sound sound{file, AudioDevice::noVoice, loop, validVolume(volume)};
    if (!start(sound))
        return noSound;

    m_sounds.emplace(m_nextId, std::move(sound));
    return m_nextId++;
}

void Audio::stop(int id)
{
    // Taking the entry out also means that no finish callback follows. An unknown id yields an
    // empty handle and is ignored.
    if (const auto entry = m_sounds.extract(id))
        m_device->release(entry.mapped().voice);
}

void Audio::pause(int id)
{
    setPaused(id, true);
}

void Audio::resume(int id)
{
    setPaused(id, false);
}

void Audio::setVolume(int id, float volume)
{
    if (Sound* sound = find(id)) {
        sound->volume = validVolume(volume);
        m_device->setVolume(sound->voice, sound->volume);
    }
}

void Audio::makeLooping(int id)
{
    // The running voice is not told; poll starts the file again when that voice ends.
    if (Sound* sound = find(id))
        sound->loop = true;
}

void Audio::setFinishCallback(int id, FinishCallback callback)
{
    if (Sound* sound = find(id))
        sound->onFinish = std::move(callback);
}

void Audio::pauseAll()
{
    setAllPaused(true);
}

void Audio::resumeAll()
{
    setAllPaused(false);
}

void Audio::poll()
{
    // The ids are collected first because finish changes the map, and callbacks may start or stop
    // sounds, which would upset the loop over it.
    std::vector<int> ended;
    for (const auto& [id, sound] : m_sounds)
        if (!isHeld(sound) && m_device->hasEnded(sound.voice))
            ended.push_back(id);

    for (const int id : ended)
        finish(id);
}

Audio::Sound* Audio::find(int id)
{
    const auto found = m_sounds.find(id);
    return found != m_sounds.end() ? &found->second : nullptr;
}

bool Audio::start(Sound& sound)
{
    const std::string path = locate(sound.file);
    sound.voice = path.empty() ? AudioDevice::noVoice : m_device->start(path, sound.loop, sound.volume);
    if (sound.voice == AudioDevice::noVoice)
        return false;

    // A restarted loop gets a new voice, so a hold has to be applied to it afresh.
    if (isHeld(sound))
        m_device->setPaused(sound.voice, true);
    return true;
}

void Audio::setPaused(int id, bool paused)
{
    if (Sound* sound = find(id)) {
        sound->paused = paused;
        m_device->setPaused(sound->voice, isHeld(*sound));
    }
}

void Audio::setAllPaused(bool paused)
{
    m_allPaused = paused;
    for (const auto& [id, sound] : m_sounds)
        m_device->setPaused(sound.voice, isHeld(sound));
}

void Audio::finish(int id)
{
    // An earlier callback of this frame may have stopped it.
    auto entry = m_sounds.extract(id);
    if (!entry)
        return;

    Sound& sound = entry.mapped();
    m_device->release(sound.voice);
    // A restarted loop goes back under its old id, so the caller's id stays valid. If the restart
    // fails, the sound counts as finished. The callback runs with the entry already out of the
    // map, so stopping the same id from within it does nothing.
    if (sound.loop && start(sound))
        m_sounds.insert(std::move(entry));
    else if (sound.onFinish)
        sound.onFinish(id, sound.file);
}

} // namespace engine
