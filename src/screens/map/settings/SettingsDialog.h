#pragma once

#include "screens/common/GameDialog.h"
#include "screens/map/settings/IconCaption.h"

#include <map>

namespace engine {
class ImageView;
}

/// What the settings of the maps and of the board share: music, sound, language, avatar, account and links.
/// The dialog shows the language being chosen at once, from texts of its own; the game follows when it closes.
class SettingsDialog : public GameDialog
{
public:
    void enterStage() override;
    void leaveStage() override;

protected:
    /// Where the two layouts differ.
    struct Look
    {
        const char* layout;
        const char* linkPanel;
        const char* privacyLink;
        const char* termsLink;
        int captionSize;
    };

    bool init(std::string_view name, const Look& look);
    void onBack() override;

    /// Labels everything in the language being chosen.
    virtual void upInfo();
    void showText(engine::Text* label, const std::string& key, const TextInfo& style,
                  int fontSize = UITools::kKeepSize) const;
    void showTitle(engine::Button* button, const std::string& key) const;
    float reviseHeight() const { return m_fReviseHeight; }
    /// Hands a changed language to the game.
    void setLanague() const;

private:
    static constexpr const char* kLanguageRow = "Panel_Bottom_2";
    static constexpr const char* kMusicRow = "Panel_Bottom_3";
    static constexpr const char* kSoundRow = "Panel_Bottom_4";

    // Widgets (SettingsDialog.cpp)
    void initInfo();
    void initUserId();
    void initLink(const char* name, void (*open)());
    void initHeadButton();
    engine::Button* rowButton(std::string_view row) const;
    void upImageHead();
    void upHeadButton();

    // Texts (SettingsDialogLanguage.cpp)
    void initLanguage();
    void initSetLanguageJson();
    void changeLanguage();
    std::string text(const std::string& key) const;
    void showCaption(const IconCaption& pair, const std::string& key, const TextInfo& style, int fontSize) const;

    Look m_cLook{};
    engine::ImageView* m_pImageHead = nullptr;
    IconCaption m_cMoreGames;
    IconCaption m_cContact;
    IconCaption m_cSignIn;
    std::string m_sOpenLanguage;
    std::string m_sNowLanguage;
    int m_nLanguageIndex = 0;
    std::map<std::string, std::string> m_mapTexts;
    std::string m_sFontName;
    float m_fReviseHeight = 0;
};
