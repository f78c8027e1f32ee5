#pragma once

#include "core/base/Singleton.h"
#include "core/config/Config.h"

#include <functional>

namespace Json {
class Value;
}

/// The list of languages, the texts and fonts of the chosen one, and the table of switches that comes with the content.
class GameData : public tarv::Singleton<GameData>
{
public:
    using LoadCompleted = std::function<void(bool ok)>;
    using LoadProgress = std::function<void(int percent)>;

    GameData();
    ~GameData();

    /// Reads the list of languages. Both callbacks are called before it returns.
    void initWithAsyn(LoadCompleted completed, LoadProgress progress);
    void initConfig();
    void setLoadProgress(LoadProgress progress) { m_loadProgress = std::move(progress); }
    void setLoadCompent(LoadCompleted completed) { m_loadCompleted = std::move(completed); }

    /// A table for each language, named by its "id", with "lan_code", "text" and "set_text". Never null: empty until
    /// the list has been read, or when it cannot be.
    const tarv::ConfigFile* getLanguageConfig() const;

    /// Takes the texts and fonts from a language document. One that is absent or broken changes nothing.
    void setLanguage(const std::string& path);
    /// The same by a language's "id"; English stands in for one that is not listed.
    void setLanguageByName(const std::string& name);

    const Json::Value& getLanguageJson() const { return *m_pLanguageJson; }
    /// A text of the chosen language. An absent one is reported missing and reads as empty.
    std::string getText(const std::string& key) const;
    /// How far button titles are moved up to look centred in this language's font.
    int getReviseHeight() const;

    const std::string& getFontName() const { return m_sFontName; }
    const std::string& getNumFontName() const { return m_sNumFontName; }
    const std::string& getSlimFontName() const { return m_sSlimFontName; }
    const std::string& getSlimNumFontName() const { return m_sSlimNumFontName; }

    /// Null when the language has no task descriptions.
    const tarv::ConfigFile* getConfigTaskDes(const std::string& language);
    /// Never null.
    const tarv::ConfigTable* getCumtonConfig();

    void setIsUseHDTexture(bool use) { m_bIsUseHDTexture = use; }
    bool getIsUseHDTexture() const { return m_bIsUseHDTexture; }

private:
    tarv::Config m_cConfig;
    const tarv::ConfigFile* m_pLanguageConfig = nullptr;
    std::map<std::string, const tarv::ConfigFile*> m_mapTaskDes;
    std::unique_ptr<tarv::ConfigTable> m_pCumtonConfig;
    LoadProgress m_loadProgress;
    LoadCompleted m_loadCompleted;
    std::unique_ptr<Json::Value> m_pLanguageJson;
    std::string m_sFontName;
    std::string m_sNumFontName;
    std::string m_sSlimFontName;
    std::string m_sSlimNumFontName;
    bool m_bIsUseHDTexture = true;
};
