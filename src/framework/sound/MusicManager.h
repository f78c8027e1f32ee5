#pragma once

#include "core/base/Singleton.h"
#include "framework/sound/Sound.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace tarv {

class ConfigTable;

/// Plays every sound of the game, looking its file up in the sound table. Playing answers the engine's audio id, or
/// -1. The game mutes music and effects through their volumes. PlaySound.h has the everyday short forms.
class MusicManager : public Singleton<MusicManager>
{
public:
    using FinishCallback = std::function<void(int audioId, const std::string& file)>;

    MusicManager();
    ~MusicManager();

    /// Only the first call counts.
    void initMusicData(const std::string& tablePath, const std::string& folder);
    void loadMusic(Sound sound);

    int playEffect(Sound sound, bool loop = false);
    int playEffect(Sound sound, bool loop, FinishCallback onFinish);
    int playEffect(const std::string& fileName, bool loop = false);
    void playEffectAction(Sound sound) { playEffect(sound); }
    void stopEffect(int audioId);
    void stopAllEffects();
    /// Effects started meanwhile wait too.
    void pauseEffect();
    void resumeEffect();
    /// A negative volume is ignored.
    void setEffectVolume(float volume);
    float getEffectVolume() const { return m_fEffectVolume; }

    /// Replaces the music. An id that the table lacks answers 0 and leaves the music playing.
    int playMusic(Sound sound, bool loop);
    int playMusic(const std::string& fileName, bool loop);
    void playMusicAction(Sound sound) { playMusic(sound, true); }
    void stopMusic();
    void pauseMusic();
    /// The music loops from then on.
    void resumeMusic();
    void setMusicVolume(float volume);
    float getMusicVolume() const { return m_fMusicVolume; }

    void pauseAll();
    void resumeAll();
    void enterBackground() { pauseAll(); }
    void enterForeground() { resumeAll(); }

private:
    /// Null when the table has no such sound.
    const std::string* findFile(Sound sound) const;
    std::string pathOf(const std::string& fileName) const { return m_sFolder + "/" + fileName; }
    int start(const std::string& fileName, bool loop, float volume, bool paused);

    bool m_bIsMusicOn = true;
    bool m_bIsEffectOn = true;
    std::unique_ptr<ConfigTable> m_pSoundTable;
    std::string m_sFolder;
    float m_fMusicVolume = 1;
    float m_fEffectVolume = 1;
    int m_nMusicId = -1;
    std::set<int> m_setEffectIds;
};

} // namespace tarv
