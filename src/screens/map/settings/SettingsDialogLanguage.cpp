/*
 * Handles the choice of language and all texts of the settings dialog. The chosen language names a
 * JSON text file, whose entries fill a map that every label, title and caption is looked up in.
 * Each press of the language button moves one language on, reloads that map and relabels the
 * dialog. The rest of the game is told only on closing, and only if the language then differs from
 * the one at opening.
 */
#include "board/data/GameData.h"
#include "core/table/TxtReader.h"
#include "core/text/JsonText.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "screens/map/account/Account.h"
#include "screens/map/settings/SettingsDialog.h"

#include <algorithm>

using namespace engine;

namespace {

/// In the order in which the button steps through them.
std::vector<std::string> languageIds()
{
    std::vector<std::string> ids;
    for (const auto& [name, table] : GameData::getInstance()->getLanguageConfig()->getAllTables())
        ids.push_back(table->getString("id", "HAVE_NO_FIELD"));
    return ids;
}

} // namespace

void SettingsDialog::initLanguage()
{
    // Both names start out equal; setLanague() compares them later to see whether anything
    // changed.
    m_sOpenLanguage = m_sNowLanguage = UserData::getInstance()->getSelectLanagerName();
    const auto ids = languageIds();
    const auto found = std::ranges::find(ids, m_sNowLanguage);
    // A language that is not in the list counts as index 0, so the next press goes to the second
    // entry, or back to the first if there is only one.
    m_nLanguageIndex = found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
    initSetLanguageJson();
}

void SettingsDialog::initSetLanguageJson()
{
    const std::string file = GameData::getInstance()->getLanguageConfig()->getString(m_sNowLanguage, "set_text");
    tarv::TxtReader reader;
    if (!file.empty())
        reader.read("text/" + file + ".txt");
    const auto document = tarv::parseJsonObject(reader.getContextString());
    // Leaves before anything is cleared, so a file that cannot be parsed keeps the previous texts,
    // font and lift.
    if (!document)
        return;

    m_mapTexts.clear();
    for (const std::string& key : document->getMemberNames())
        tarv::readText((*document)[key], m_mapTexts[key]);
    // Looked up in the map, so it has to follow the loop that fills it.
    m_sFontName = text("font_name");
    const Json::Value& lift = (*document)["revise_height"];
    // Only a whole number counts: 12 lifts by 12, while 12.5, a string or a missing entry gives 0.
    m_fReviseHeight = lift.isInt() ? lift.asFloat() : 0;
}

void SettingsDialog::changeLanguage()
{
    const auto ids = languageIds();
    // Without this the remainder below would divide by zero.
    if (ids.empty())
        return;
    // Wraps at the end: with three languages, index 2 goes to (2 + 1) % 3 = 0.
    m_nLanguageIndex = (m_nLanguageIndex + 1) % static_cast<int>(ids.size());
    m_sNowLanguage = ids[m_nLanguageIndex];
    // Recorded at once, because setLanague() reads the name back from the player's data.
    UserData::getInstance()->setSelectLanagerName(m_sNowLanguage);
    // Reads the file named by m_sNowLanguage and must precede upInfo(), which shows what it
    // loaded.
    initSetLanguageJson();
    upInfo();
}

void SettingsDialog::setLanague() const
{
    // Stepping all the way round to the language at opening ends here too, without a save or a
    // message.
    if (m_sNowLanguage == m_sOpenLanguage)
        return;
    GameData::getInstance()->setLanguageByName(UserData::getInstance()->getSelectLanagerName());
    UserData::getInstance()->savaData();
    // Posted last, so that observers already find the new language in place.
    notifications().post(CommonData::m_sMessageUpLanguage);
}

void SettingsDialog::upInfo()
{
    const TextInfo& plain = CommonData::m_cTextInfoTextSetting;
    // The key is the entry in the text file, not the words shown.
    for (const auto& [row, key] : {std::pair{kLanguageRow, "Language"}, {kMusicRow, "Music"}, {kSoundRow, "Sound"}})
        showText(findWidget<Text>(widget("Panel_Content", row), "Label_Name"), key, plain);
    showText(widget<Text>(m_cLook.linkPanel, m_cLook.privacyLink), "Privacy", plain);
    showText(widget<Text>(m_cLook.linkPanel, m_cLook.termsLink), "Service", plain);
    showText(widget<Text>("Button_SelectHead", "new_text"), "NewText", CommonData::m_cTextInfoShopRed);
    // Without an entry the button keeps the picture it has.
    if (const std::string flag = text("ImageName"); !flag.empty())
        tarv::Tools::loadButtonAllTexture(rowButton(kLanguageRow), flag, true);

    showCaption(m_cMoreGames, "MoreGame", CommonData::m_cTextInfoButtonBlue, m_cLook.captionSize);
    showCaption(m_cContact, "Contact", CommonData::m_cTextInfoButtonGreen, m_cLook.captionSize);
    // The key depends on whether the player is signed in now, so the caption is right only as of
    // the latest call.
    showCaption(m_cSignIn, isSignedIn() ? "Login_out" : "Login_in", CommonData::m_cTextInfoButtonGreen, 40);
}

std::string SettingsDialog::text(const std::string& key) const
{
    if (const auto found = m_mapTexts.find(key); found != m_mapTexts.end())
        return found->second;
    // With no texts loaded at all, nothing is reported, which spares one report for every label.
    if (!m_mapTexts.empty())
        reportMissing("text", key);
    return {};
}

void SettingsDialog::showText(Text* label, const std::string& key, const TextInfo& style, int fontSize) const
{
    // Set along with each text, because every language file may name a font of its own.
    if (setLabel(label, text(key), style, fontSize))
        label->setFont(m_sFontName);
}

void SettingsDialog::showTitle(Button* button, const std::string& key) const
{
    if (!setButtonTitle(button, text(key)))
        return;
    button->title()->setFont(m_sFontName);
    // Lifts the title from the middle by the language's own amount: a button 130 high with a lift
    // of 4 gives 69.
    button->title()->setY(button->size().height / 2 + m_fReviseHeight);
}

void SettingsDialog::showCaption(const IconCaption& pair, const std::string& key, const TextInfo& style,
                                 int fontSize) const
{
    // The text comes first, since arrange() places the pair by the caption's new width.
    showText(pair.caption(), key, style, fontSize);
    pair.arrange(m_fReviseHeight);
}
