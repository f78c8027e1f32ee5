/*
 * Turns sound ids into files and plays them through the shared engine audio, keeping effects and
 * music apart. The table filled by initMusicData maps an id to a file name; until it exists,
 * lookups by id find nothing. Playing by id goes through findFile to the overload that takes a
 * file name, and from there to start. Effects are tracked as a set of audio ids, music as a single
 * id, and each kind has its own volume and on flag, which later starts also follow.
 */
#include "framework/sound/MusicManager.h"

#include "core/config/ConfigTable.h"
#include "core/table/ExcelParser.h"
#include "core/text/StringTools.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

#include <utility>

using namespace engine;

namespace tarv {
namespace {

constexpr std::string_view kFileColumn = "res";

Audio& audio()
{
    return Audio::shared();
}

// An empty name or "*" marks an entry that has no file to play, so it is skipped without a report.
bool namesNoFile(const std::string& fileName)
{
    return fileName.empty() || fileName == "*";
}

} // namespace

MusicManager::MusicManager() = default;
MusicManager::~MusicManager() = default;

void MusicManager::initMusicData(const std::string& tablePath, const std::string& folder)
{
    if (m_pSoundTable)
        return;
    m_sFolder = folder;
    m_pSoundTable = std::make_unique<ConfigTable>();

    ExcelParser table;
    table.parser(tablePath);
    // Row 0 holds the column headings and column 0 the sound ids, so the data starts at row 1.
    for (unsigned column = 0; column < table.getColumnCount(); ++column) {
        if (!StringTools::isEqual(table.getContext(0, column), kFileColumn, true))
            continue;
        for (unsigned row = 1; row < table.getRowCount(); ++row)
            m_pSoundTable->setString(table.getContext(row, 0), table.getContext(row, column));
    }
}

void MusicManager::loadMusic(Sound sound)
{
    if (const std::string* file = findFile(sound); file && !namesNoFile(*file))
        audio().preload(pathOf(*file));
}

// Effects

int MusicManager::playEffect(Sound sound, bool loop)
{
    const std::string* file = findFile(sound);
    return file ? playEffect(*file, loop) : Audio::noSound;
}

int MusicManager::playEffect(Sound sound, bool loop, FinishCallback onFinish)
{
    const int id = playEffect(sound, loop);
    // A callback can only be attached to a sound that really started.
    if (id < 0)
        return Audio::noSound;
    audio().setFinishCallback(id, std::move(onFinish));
    return id;
}

int MusicManager::playEffect(const std::string& fileName, bool loop)
{
    if (namesNoFile(fileName))
        return Audio::noSound;
    // Finished effects are dropped before each start, so the set does not grow with every effect
    // played. The insertion gives back the new id, which becomes the answer.
    std::erase_if(m_setEffectIds, [](int id) { return !audio().isAlive(id); });
    return *m_setEffectIds.insert(start(fileName, loop, m_fEffectVolume, !m_bIsEffectOn)).first;
}

void MusicManager::stopEffect(int audioId)
{
    audio().stop(audioId);
}

void MusicManager::stopAllEffects()
{
    for (const int id : m_setEffectIds)
        audio().stop(id);
}

void MusicManager::pauseEffect()
{
    // The exchange returns the previous state, so a second pause in a row does nothing.
    if (!std::exchange(m_bIsEffectOn, false))
        return;
    for (const int id : m_setEffectIds)
        audio().pause(id);
}

void MusicManager::resumeEffect()
{
    if (std::exchange(m_bIsEffectOn, true))
        return;
    for (const int id : m_setEffectIds)
        audio().resume(id);
}

void MusicManager::setEffectVolume(float volume)
{
    // A negative volume keeps the stored one, which is then simply applied again to the tracked
    // effects.
    if (volume >= 0)
        m_fEffectVolume = volume;
    for (const int id : m_setEffectIds)
        audio().setVolume(id, m_fEffectVolume);
}

// Music

int MusicManager::playMusic(Sound sound, bool loop)
{
    const std::string* file = findFile(sound);
    return file ? playMusic(*file, loop) : 0;
}

int MusicManager::playMusic(const std::string& fileName, bool loop)
{
    // This check comes before stopMusic, so a name without a file leaves the current music
    // playing.
    if (namesNoFile(fileName))
        return Audio::noSound;
    // The old music must stop before its id is overwritten, since no other record of it is kept.
    stopMusic();
    // While music is off the new piece is started paused, and resumeMusic sets it going.
    m_nMusicId = start(fileName, loop, m_fMusicVolume, !m_bIsMusicOn);
    return m_nMusicId;
}

void MusicManager::stopMusic()
{
    audio().stop(m_nMusicId);
}

void MusicManager::pauseMusic()
{
    if (std::exchange(m_bIsMusicOn, false))
        audio().pause(m_nMusicId);
}

void MusicManager::resumeMusic()
{
    if (std::exchange(m_bIsMusicOn, true))
        return;
    audio().resume(m_nMusicId);
    audio().makeLooping(m_nMusicId);
}

void MusicManager::setMusicVolume(float volume)
{
    if (volume >= 0)
        m_fMusicVolume = volume;
    audio().setVolume(m_nMusicId, m_fMusicVolume);
}

// Both

void MusicManager::pauseAll()
{
    // Acts on the whole engine and leaves both on flags as they are.
    audio().pauseAll();
}

void MusicManager::resumeAll()
{
    audio().resumeAll();
}

const std::string* MusicManager::findFile(Sound sound) const
{
    if (sound <= Sound::None || !m_pSoundTable)
        return nullptr;
    // The table is keyed by text, so Sound::Coins is looked up as "62".
    const std::string id = StringTools::toString(static_cast<int>(sound));
    const ConfigTable::Fields& files = m_pSoundTable->iteratorField();
    if (const auto found = files.find(id); found != files.end())
        return &found->second;
    reportMissing("sound", id);
    return nullptr;
}

int MusicManager::start(const std::string& fileName, bool loop, float volume, bool paused)
{
    const int id = audio().play(pathOf(fileName), loop, volume);
    // The sound is started even when its kind is off, so that the caller gets an id that can be
    // resumed later.
    if (paused)
        audio().pause(id);
    return id;
}

} // namespace tarv
