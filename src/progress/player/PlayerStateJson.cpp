// The saved form of PlayerState. Stored saves depend on every key's spelling.

#include "core/text/StringTools.h"
#include "progress/pets/PetManager.h"
#include "progress/player/PlayerState.h"
#include "progress/save/JsonFields.h"

#include <climits>

using tarv::StringTools;

namespace {

using State = PlayerState;

/// What becomes of a stored number that has a fraction.
enum class Fraction
{
    Refused,
    Dropped,
};

// A row that ties a save key to its field and accepted range. Rows that name no bounds accept 0 up
// to the largest value of the type, so a negative number is refused. Both toJson and readJson walk
// the tables, so one row is enough to save and load a field.
template <typename T>
struct Number
{
    const char* key;
    T State::*field;
    Fraction fraction = Fraction::Dropped;
    T least = 0;
    T most = std::numeric_limits<T>::max();
};

// Winning the last level sets the active stage one past it, so the range must admit that value or
// a finished game would lose its progress on loading.
constexpr int kPastLastLevel = CommonData::m_nMaxLevels.back() + 1;

// Unlike the int rows below, these are not passed through withRoomToCount after reading.
constexpr Number<long long> kLongNumbers[] = {
    {"m_nCurrentCoin", &State::m_nCurrentCoin, Fraction::Refused},
    {"m_nCurrentDiamond", &State::m_nCurrentDiamond, Fraction::Refused},
    {"m_nLastHarvestTime", &State::m_nLastHarvestTime},
    {"m_nLastUpTaskTime", &State::m_nLastUpTaskTime},
    {"m_cLastCompletePlusTaskTime", &State::m_cLastCompletePlusTaskTime},
};

constexpr Number<int> kNumbers[] = {
    {"m_nActiveStage", &State::m_nActiveStage, Fraction::Refused, 1, kPastLastLevel},
    {"m_nCurrentSelectLevel", &State::m_nCurrentSelectLevel, Fraction::Refused, 1, kPastLastLevel},
    {"m_nNowSelectScene", &State::m_nNowSelectScene, Fraction::Dropped, 1, CommonData::m_nMaxScene},
    {"m_nCurrentWildCount", &State::m_nCurrentWildCount, Fraction::Refused},
    {"m_nCurrentVolcanicCount", &State::m_nCurrentVolcanicCount, Fraction::Refused},
    {"m_nFreeCount", &State::m_nFreeCount, Fraction::Refused},
    {"m_nTaskCount", &State::m_nTaskCount, Fraction::Refused},
    {"m_nPlusTaskCount", &State::m_nPlusTaskCount, Fraction::Refused},
    {"m_nGeneralTaskIndex", &State::m_nGeneralTaskIndex, Fraction::Refused},
    {"m_nPlusTaskIndex", &State::m_nPlusTaskIndex, Fraction::Refused},
    {"m_nShowRewardVedioCount", &State::m_nShowRewardVedioCount},
    {"m_nLotteryLevel", &State::m_nLotteryLevel},
    {"m_nSelectPetHead", &State::m_nSelectPetHead, Fraction::Dropped, 0, PetManager::PetCount},
    {"m_nLastClumRewardDay", &State::m_nLastClumRewardDay},
    {"m_nButtonOpenLevel", &State::m_nButtonOpenLevel},
    {"m_nActiveLibraStage", &State::m_nActiveLibraStage, Fraction::Dropped, 1},
    {"m_nCurrentLibraStage", &State::m_nCurrentLibraStage, Fraction::Dropped, 1},
    {"m_nLibraCanGetGiftLevel", &State::m_nLibraCanGetGiftLevel, Fraction::Dropped, 1},
};

/// These may go below 0 in play, so such a count is raised to 0 rather than refused.
constexpr std::pair<const char*, int State::*> kInsertedCards[] = {
    {"m_nInsterWildCardCount", &State::m_nInsterWildCardCount},
    {"m_nInsterVolcanicCardCount", &State::m_nInsterVolcanicCardCount},
    {"m_nInsterRemoveCardCount", &State::m_nInsterRemoveCardCount},
    {"m_nInsterWildColorCardCount", &State::m_nInsterWildColorCardCount},
};

constexpr std::pair<const char*, bool State::*> kFlags[] = {
    {"m_bIsFirstGoToGame", &State::m_bIsFirstGoToGame},
    {"m_bIsFirstPromp", &State::m_bIsFirstPromp},
    {"m_bIsFirstGiveCard", &State::m_bIsFirstGiveCard},
    {"m_bIsFirstUseProps", &State::m_bIsFirstUseProps},
    {"m_bIsFirstInsterCard", &State::m_bIsFirstInsterCard},
    {"m_bIsFirstPromptNewPorker", &State::m_bIsFirstPromptNewPorker},
    {"m_bIsPlayMultipeButtonAnimation", &State::m_bIsPlayMultipeButtonAnimation},
    {"m_bIsShowContact", &State::m_bIsShowContact},
    {"m_bIsPlayMusic", &State::m_bIsPlayMusic},
    {"m_bIsPlaySound", &State::m_bIsPlaySound},
    {"m_bIsActiveLibraNewStage", &State::m_bIsActiveLibraNewStage},
};

constexpr const char* kLanguageKey = "m_sSelectLanagerName";
constexpr const char* kStarsKey = "m_mapCurrentHeightStarCounts";
constexpr const char* kLibraStarsKey = "m_mapCurrentHeightLibraStarCounts";
constexpr const char* kBestScoresKey = "m_mapCurrentHeightScores";
constexpr const char* kResultsKey = "m_mapCurrentScores";
constexpr const char* kPetsKey = "m_mapLockPets";
constexpr const char* kShopCountKey = "m_nShowShopCount";
constexpr const char* kUserTypeKey = "m_eUserType";

// The separator goes only between items: "0,1,-1" and "7,1,1" joined by ';' give "0,1,-1;7,1,1".
void append(std::string& list, char separator, const std::string& item)
{
    list += list.empty() ? item : separator + item;
}

Json::Value writeByLevel(const std::map<int, int>& values)
{
    // Starting as an object makes an empty map save as {} rather than null.
    Json::Value object(Json::objectValue);
    for (const auto& [level, value] : values)
        object[StringTools::toString(level)] = value;
    return object;
}

// Merges into the map: a level that the object lacks keeps its value, and one whose value is not a
// number from 0 to most is skipped. With a most of 3, {"4": 2, "5": 9} sets level 4 to 2 and
// leaves level 5 alone.
void readByLevel(const JsonFields& object, std::map<int, int>& values, int most)
{
    for (const std::string& level : object.keys())
        if (int value = 0; object.number(level, value, 0, most))
            values[StringTools::toInt(level)] = value;
}

std::string writePets(const std::map<int, PetInfo>& pets)
{
    std::string text;
    for (const auto& [id, pet] : pets)
        append(text, ';', pet.toString());
    return text;
}

// Pieces with fewer than three numbers are skipped, and a later piece for the same id replaces an
// earlier one. Pets that the text does not name stay, such as the default entry for id 0.
void readPets(const std::string& text, std::map<int, PetInfo>& pets)
{
    for (const std::string& piece : StringTools::split(text, ";"))
        if (PetInfo pet; pet.setInfo(piece))
            pets[pet.m_nId] = pet;
}

Json::Value writeResults(const State::Results& results)
{
    Json::Value object(Json::objectValue);
    for (const auto& [file, history] : results) {
        std::string text;
        // The history has its newest results at the front, so the limit drops the oldest. Scores
        // of 900 and 700 in 12 and 15 steps become "900,12-700,15".
        for (int age = 0; age < std::ssize(history) && age < CommonData::m_nUserdataSaveScoreCount; ++age)
            append(text, '-', StringTools::format("%d,%d", history[age].m_nScore, history[age].m_nStep));
        object[file] = text;
    }
    return object;
}

void readResults(const JsonFields& object, State::Results& results)
{
    for (const std::string& file : object.keys()) {
        std::string text;
        if (!object.text(file, text))
            return;
        // Empties the file's history first, so that loading twice does not double it. Adding at
        // the back then keeps the text's newest-first order.
        auto& history = results[file] = {};
        for (const std::string& pair : StringTools::split(text, "-")) {
            const auto numbers = StringTools::splitToIntArray(pair, ",");
            // A pair with fewer than two numbers still takes a place, as a result of zeros.
            history.push_back(numbers.size() < 2 ? ScoreAndStepInfo{} : ScoreAndStepInfo{numbers[0], numbers[1]});
        }
    }
}

// Picks the reader by the row's fraction rule: a stored 2.5 is refused for one kind of row and
// loses its fraction for the other. In both cases an unusable value leaves the field alone.
template <typename T>
void readNumber(const JsonFields& document, const Number<T>& number, State& state)
{
    if (number.fraction == Fraction::Refused)
        document.integer(number.key, state.*number.field, number.least, number.most);
    else
        document.number(number.key, state.*number.field, number.least, number.most);
}

/// A save without the count is older than the segments.
void readSegment(const JsonFields& document, State& state)
{
    // The count decides for both fields. If it is absent or outside 0 to m_nFreeUserCount, the
    // player starts again as unclassified, and the stored type is not looked at.
    if (document.number(kShopCountKey, state.m_nShowShopCount, 0, CommonData::m_nFreeUserCount)) {
        document.number(kUserTypeKey, state.m_eUserType, UserType::Unclassified, UserType::Buyer);
    } else {
        state.m_nShowShopCount = 0;
        state.m_eUserType = UserType::Unclassified;
    }
}

} // namespace

Json::Value PlayerState::toJson() const
{
    Json::Value document;
    // The cast gives Json::Value a type it has a constructor for; a plain long long is ambiguous
    // on platforms where Json::Int64 is long.
    for (const auto& number : kLongNumbers)
        document[number.key] = static_cast<Json::Int64>(this->*number.field);
    for (const auto& number : kNumbers)
        document[number.key] = this->*number.field;
    for (const auto& [key, count] : kInsertedCards)
        document[key] = this->*count;
    for (const auto& [key, flag] : kFlags)
        document[key] = this->*flag;

    document[kLanguageKey] = m_sSelectLanagerName;
    document[kStarsKey] = writeByLevel(m_mapCurrentHeightStarCounts);
    document[kLibraStarsKey] = writeByLevel(m_mapCurrentHeightLibraStarCounts);
    document[kPetsKey] = writePets(m_mapLockPets);
    document[kShopCountKey] = m_nShowShopCount;
    document[kUserTypeKey] = static_cast<int>(m_eUserType);
    // These two maps are saved in debug builds only; readJson has the same condition, so the two
    // must change together.
    if (CommonData::m_bIsDebug) {
        document[kResultsKey] = writeResults(m_mapCurrentScores);
        document[kBestScoresKey] = writeByLevel(m_mapCurrentHeightScores);
    }
    return document;
}

void PlayerState::readJson(const JsonFields& document)
{
    for (const auto& number : kLongNumbers)
        readNumber(document, number, *this);
    for (const auto& number : kNumbers) {
        readNumber(document, number, *this);
        // Applied after each read, even when the stored value was refused and the field kept its
        // own.
        this->*number.field = JsonFields::withRoomToCount(this->*number.field);
    }
    for (const auto& [key, count] : kInsertedCards) {
        // Read without bounds, then clamped: a stored -2 becomes 0 here, whereas a range that
        // starts at 0 would refuse it and keep the old count.
        document.number(key, this->*count);
        this->*count = std::clamp(this->*count, 0, JsonFields::LargestCount);
    }
    for (const auto& [key, flag] : kFlags)
        document.flag(key, this->*flag);

    document.text(kLanguageKey, m_sSelectLanagerName);
    readByLevel(JsonFields(document[kStarsKey]), m_mapCurrentHeightStarCounts, MaxStars);
    // Cleared first, so the loaded balance stars replace the old ones as a whole; the main stars
    // above are merged level by level.
    m_mapCurrentHeightLibraStarCounts.clear();
    readByLevel(JsonFields(document[kLibraStarsKey]), m_mapCurrentHeightLibraStarCounts, MaxStars);
    // When the key is missing or holds no text, the pets stay as they are.
    if (std::string pets; document.text(kPetsKey, pets))
        readPets(pets, m_mapLockPets);
    readSegment(document, *this);
    if (CommonData::m_bIsDebug) {
        readResults(JsonFields(document[kResultsKey]), m_mapCurrentScores);
        readByLevel(JsonFields(document[kBestScoresKey]), m_mapCurrentHeightScores, INT_MAX);
    }
}
