#include "sweep/LevelPlayer.h"

#include "board/data/GamePlayData.h"
#include "core/math/MathTools.h"
#include "drive/Shortcuts.h"
#include "drive/board/AutoPlayer.h"
#include "engine/base/Log.h"
#include "progress/player/UserData.h"
#include "screens/map/UINext.h"
#include "sweep/Processes.h"

#include <algorithm>

namespace sweep {
namespace {

constexpr int kSeedsPerLevel = 10'000;
constexpr int kPurse = 50'000'000;

} // namespace

void requireNothingMissing()
{
    if (const auto missing = engine::takeMissingReports(); !missing.empty())
        throw drive::Failure("Missing " + missing.front());
}

LevelPlayer::LevelPlayer(const drive::Options& options, std::string shotFolder) : m_shotFolder(std::move(shotFolder))
{
    m_driver.launch(options);
    const auto isLoaded = [this] { return m_driver.frontName() != "UILoading" && m_driver.frontName() != "UINext"; };
    m_driver.waitFor([&] { return m_driver.isReady() && isLoaded(); }, "the game to load");
}

void LevelPlayer::play(LevelResult& result, int games)
try {
    while (result.seed < games || (result.winningSeed == 0 && result.seed < kSeedsToWin)) {
        deal(result.level, ++result.seed);
        if (result.seed == 1 && !m_shotFolder.empty())
            m_driver.shot(m_shotFolder + "/" + GamePlayData::getInstance()->getSelectLevelName() + ".png");
        playDealt(result, result.seed <= games);
        requireNothingMissing();
    }
} catch (const drive::Failure& failure) {
    result.fault.set(failure.what());
}

void LevelPlayer::deal(int level, int seed)
{
    showSignOfLife();
    UserData& player = *UserData::getInstance();
    drive::advanceTo(player, level);
    player.addCurrentCoin(kPurse - static_cast<int>(player.getCurrentCoin()));
    GamePlayData::getInstance()->init(GAME_MODE::Normal, level);
    UINext::open(NEXT_SCENE::Board);
    m_driver.waitFor([this] { return m_driver.frontName() == "UINext"; }, "the change of screen");
    tarv::MathTools::setTimeSeed(level * kSeedsPerLevel + seed);
    m_driver.until("GameQuillacre");
}

/// A player who buys cards makes the same moves as one who does not, until the stock is out; one game serves for both.
void LevelPlayer::playDealt(LevelResult& result, bool counts)
{
    std::string outcome = drive::AutoPlayer(m_driver, false).play();
    result.games += counts ? 1 : 0;
    if (outcome == "won" && counts) {
        // The stars are known when the cards left in the stock have been paid for.
        m_driver.waitFor([this] { return m_driver.frontName() != "GameQuillacre"; }, "the end of the level");
        ++result.wins[std::clamp(GamePlayData::getInstance()->getCurrentStarCount(), 0, 3)];
    }
    if (outcome == "stuck")
        outcome = drive::AutoPlayer(m_driver, true).play();
    if (outcome == "stuck")
        throw drive::Failure("Stuck, with coins to buy cards for");
    if (outcome == "won" && result.winningSeed == 0)
        result.winningSeed = result.seed;
}

} // namespace sweep
