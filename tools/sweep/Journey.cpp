#include "sweep/Journey.h"

#include "board/data/CommonData.h"
#include "board/data/GamePlayData.h"
#include "drive/Script.h"
#include "drive/board/AutoPlayer.h"
#include "engine/scene/View.h"
#include "engine/ui/Widget.h"
#include "progress/player/UserData.h"
#include "sweep/LevelPlayer.h"
#include "sweep/Processes.h"

#include <json/value.h>

#include <cmath>
#include <map>

namespace sweep {
namespace {

/// Time for a screen to open whatever it opens by itself.
constexpr float kGlance = 1.5f;
/// Far more screens than the hardest level takes to be won, with its lost games and the harvests that pay for them;
/// it ends a journey that goes round in circles.
constexpr int kMostScreensWithoutANewLevel = 1500;
/// Far more than the map opens by itself on the way back to it, with the taps that a gift takes to turn a card.
constexpr int kMostScreensToRest = 200;
/// The map goes on by itself to the next level, or to a gift, within this time of taking touches, even after it has
/// celebrated a button that has just opened.
constexpr float kMapGoesOnWithin = 5;

/// The dialogs that only need a button pressed. Any other is left by the back key.
const std::map<std::string, std::string> kButtons = {
    {"UIGameWin", "Button_Next"},    {"UIGameEnd", "Button_Close"},      {"UIContact", "Button_Later"},
    {"UIHarvest", "Button_Collect"}, {"UIHarvestVedio", "Button_Close"}, {"UIDailyBouns", "Button_Claim"},
};

const UserData& player()
{
    return *UserData::getInstance();
}

bool canPayForAGame()
{
    return player().getLifeCount() > 0 ||
           player().getCurrentCoin() >= GamePlayData::getInstance()->getStartNeedCoin(player().getActiveStage());
}

} // namespace

Journey::Journey(const drive::Options& options, JourneyResult& result, drive::FramePainter* painter) : m_result(result)
{
    m_driver.setPainter(painter);
    m_driver.launch(options);
}

void Journey::travel()
{
    travel(Goal{});
}

void Journey::travel(Goal goal)
try {
    for (; m_result.level < goal.level && m_result.harvests <= goal.mostHarvests; ++m_screens) {
        if (m_screens - m_screensAtLevel == kMostScreensWithoutANewLevel)
            throw drive::Failure("Gets no further than " + m_driver.frontName());
        showSignOfLife();
        m_driver.wait(kGlance);
        m_driver.waitFor([this] { return m_driver.isReady(); }, "a screen to be ready");
        answerScreen(m_driver.frontName());
        requireNothingMissing();
        if (player().getActiveStage() != m_result.level)
            m_screensAtLevel = m_screens + 1;
        m_result.level = player().getActiveStage();
        m_result.coins = player().getCurrentCoin();
    }
} catch (const drive::Failure& failure) {
    m_result.fault.set(failure.what());
}

void Journey::restOnMap()
try {
    for (int screens = 0; screens < kMostScreensToRest; ++screens, ++m_screens) {
        showSignOfLife();
        m_driver.wait(kGlance);
        m_driver.waitFor([this] { return m_driver.isReady(); }, "a screen to be ready");
        const std::string name = m_driver.frontName();
        if (name == "UISelectLevel" && isTaughtToHarvest())
            harvest();
        else if (name == "UISelectLevel" && isCalm())
            return;
        else if (name == "UIGameReady")
            m_driver.back();
        else if (name != "UISelectLevel")
            answerScreen(name);
        requireNothingMissing();
        m_result.coins = player().getCurrentCoin();
    }
    throw drive::Failure("Does not rest on the map, but comes to " + m_driver.frontName());
} catch (const drive::Failure& failure) {
    m_result.fault.set(failure.what());
}

void Journey::answerScreen(const std::string& name)
{
    if (name == "GameQuillacre")
        playBoard();
    else if (name == "UISelectLevel")
        useMap();
    else if (name == "UIGameReady")
        startGame();
    else if (name == "UILottery")
        turnLotteryCard();
    else if (name == "UIShop")
        throw drive::Failure("Was sent to the store");
    else if (kButtons.contains(name))
        pressWhenShown(kButtons.at(name));
    else if (name != "UILoading" && name != "UINext")
        m_driver.back();
}

/// Gives up quietly if another dialog opens meanwhile.
void Journey::pressWhenShown(const std::string& button)
{
    const engine::Node* screen = m_driver.front();
    const auto isInPlace = [&] {
        return m_driver.locate(button).isShown() && m_driver.locate(button).actionCount() == 0;
    };
    m_driver.waitFor([&] { return m_driver.front() != screen || isInPlace(); }, button);
    if (m_driver.front() == screen)
        m_driver.press(button);
}

void Journey::playBoard()
{
    ++m_result.games;
    if (drive::AutoPlayer(m_driver, false).play() == "stuck")
        pressWhenShown("Button_GameEnd");
    m_driver.waitFor([this] { return m_driver.frontName() != "GameQuillacre"; }, "the end of the level");
}

bool Journey::isCalm()
{
    const engine::Node* map = m_driver.front();
    m_driver.wait(kMapGoesOnWithin);
    return m_driver.front() == map && m_driver.isReady();
}

/// The map spotlights the harvest once it opens, and takes no other touch until it has been collected.
bool Journey::isTaughtToHarvest() const
{
    return m_result.level >= CommonData::m_nUnlockHarvestLevel && m_result.harvests == 0;
}

void Journey::useMap()
{
    if (isTaughtToHarvest() || !canPayForAGame())
        harvest();
    else
        drive::runCommand(m_driver, "level " + std::to_string(player().getActiveStage()));
}

void Journey::harvest()
{
    if (!player().getIsCanHarvestReward()) {
        m_driver.away(CommonData::m_fHarvestCountDownTime);
        return;
    }
    m_driver.press("Button_Reward");
    m_driver.until("UIHarvest");
    ++m_result.harvests;
}

/// The booster's tutorial leaves only the booster to press at first.
void Journey::startGame()
{
    const auto takesTouches = [this](const char* name) {
        return static_cast<engine::Widget&>(m_driver.locate(name)).isTouchEnabled();
    };
    if (takesTouches("Button_Retry"))
        m_driver.press(canPayForAGame() || !takesTouches("Button_Close") ? "Button_Retry" : "Button_Close");
    else
        m_driver.press("Button_Left");
}

/// Taps somewhere new each time; the cards fill most of the screen.
void Journey::turnLotteryCard()
{
    const auto scattered = [this](float step) {
        return 0.25f + 0.6f * std::fmod(step * static_cast<float>(m_screens), 1.0f);
    };
    m_driver.tap(engine::view().frameSize().at({scattered(0.618f), scattered(0.414f)}));
}

} // namespace sweep
