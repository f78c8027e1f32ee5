/*
 * Loads the list of languages, then serves the texts of the one in use from a single JSON object.
 * initConfig reads the list; setLanguageByName looks a document up in it and passes the path to
 * setLanguage, which replaces the object that getText and getReviseHeight read. Until then the
 * object is a JSON null, so texts read as empty. The task descriptions and the table of switches
 * are read at first use and kept.
 */
#include "board/data/GameData.h"

#include "core/table/ExcelParser.h"
#include "core/table/TxtReader.h"
#include "core/text/JsonText.h"
#include "engine/base/Log.h"

using namespace tarv;

namespace {

constexpr const char* LanguageListFile = "text/lan.txt";
constexpr const char* CustomConfigFile = "text/CumtonConfig.txt";
constexpr const char* DefaultLanguageDocument = "lan_en";

// Asking first matters because asString throws on an array or object; a number is turned into text
// and a null into an empty string.
std::string textOrEmpty(const Json::Value& value)
{
    return value.isConvertibleTo(Json::stringValue) ? value.asString() : "";
}

} // namespace

GameData::GameData() : m_pLanguageJson(std::make_unique<Json::Value>()) {}

// Defined here because the header only declares Json::Value, and unique_ptr needs the whole type
// to delete it.
GameData::~GameData() = default;

void GameData::initWithAsyn(LoadCompleted completed, LoadProgress progress)
{
    // Both callbacks have to be stored first, since initConfig calls them before it returns.
    setLoadProgress(std::move(progress));
    setLoadCompent(std::move(completed));
    initConfig();
}

void GameData::initConfig()
{
    m_pLanguageConfig = m_cConfig.getConfigFile(LanguageListFile, false, Config::CONFIG_TYPE_OTHER, ",");
    if (!m_pLanguageConfig)
        engine::log("Cannot read %s: there are no languages to choose from", LanguageListFile);

    if (m_loadProgress)
        m_loadProgress(100);
    if (m_loadCompleted)
        m_loadCompleted(true);
}

const ConfigFile* GameData::getLanguageConfig() const
{
    static const ConfigFile noLanguages;
    return m_pLanguageConfig ? m_pLanguageConfig : &noLanguages;
}

void GameData::setLanguage(const std::string& path)
{
    TxtReader reader;
    reader.read(path);
    std::optional<Json::Value> document = parseJsonObject(reader.getContextString());
    if (!document) {
        engine::log("%s is no language document", path.c_str());
        return;
    }

    *m_pLanguageJson = std::move(*document);
    // The fonts are copied out of the new document, so they must be read after the move above.
    m_sFontName = textOrEmpty(getLanguageJson()["font_name"]);
    m_sNumFontName = textOrEmpty(getLanguageJson()["num_font_name"]);
    m_sSlimFontName = textOrEmpty(getLanguageJson()["slim_font_name"]);
    m_sSlimNumFontName = textOrEmpty(getLanguageJson()["slim_num_font_name"]);
}

void GameData::setLanguageByName(const std::string& name)
{
    setLanguage("text/" + getLanguageConfig()->getString(name, "text", DefaultLanguageDocument) + ".txt");
}

std::string GameData::getText(const std::string& key) const
{
    const Json::Value& text = getLanguageJson()[key];
    if (text.isNull())
        engine::reportMissing("text", key);
    return textOrEmpty(text);
}

int GameData::getReviseHeight() const
{
    // An absent height is a JSON null, which converts to 0; text or an array is not convertible
    // and gives 0 as well.
    const Json::Value& height = getLanguageJson()["revise_height"];
    return height.isConvertibleTo(Json::intValue) ? height.asInt() : 0;
}

const ConfigFile* GameData::getConfigTaskDes(const std::string& language)
{
    // A new entry starts as null and is filled once, so a language without a file is remembered as
    // null and not looked for again.
    const auto [entry, isNew] = m_mapTaskDes.try_emplace(language);
    if (isNew)
        entry->second = m_cConfig.getConfigFile("text/taskdes_" + language + ".txt");
    return entry->second;
}

const ConfigTable* GameData::getCumtonConfig()
{
    if (!m_pCumtonConfig) {
        m_pCumtonConfig = std::make_unique<ConfigTable>();
        ExcelParser cells;
        cells.parser(CustomConfigFile);
        // Column 0 is the key and column 1 its value, from the very first row: the table has no
        // heading.
        for (unsigned row = 0; row < cells.getRowCount(); ++row)
            m_pCumtonConfig->setString(cells.getContext(row, 0), cells.getContext(row, 1));
    }
    return m_pCumtonConfig.get();
}
