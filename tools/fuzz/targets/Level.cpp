#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "board/level/LevelFile.h"
#include "drive/board/BoardHand.h"
#include "engine/scene/View.h"
#include "fuzz/Rig.h"
#include "fuzz/Target.h"
#include "screens/map/UINext.h"

#include <ranges>
#include <vector>

namespace fuzz {
namespace {

/// A level that no tutorial stops.
constexpr int kStage = 200;
/// Enough for the deal, and a few moves after it.
constexpr float kDealTime = 3;
constexpr int kMostTaps = 6;

void playLevel(Rig& rig, const std::string& input)
{
    auto& level = *GamePlayData::getInstance();
    level.init(GAME_MODE::Normal, kStage);
    rig.replaceFile("scene/levels/" + level.getSelectLevelName(), input);
    // A map that cannot be read sends the player to the main map, which is slow to build and tries nothing more.
    if (!LevelFile::load(level.getSelectLevelName()))
        return;

    UINext::open(NEXT_SCENE::Board);
    rig.wait(kDealTime);
    if (!drive::findBoard())
        return;

    // A tap may take cards off the board, or the board off the stage.
    std::vector<int> ids;
    for (const auto& [id, card] : drive::findBoard()->getCardInfos())
        ids.push_back(id);
    for (const int id : ids | std::views::take(kMostTaps)) {
        GameQuillacre* board = drive::findBoard();
        if (!board)
            break;
        const auto card = board->getCardInfos().find(id);
        if (card == board->getCardInfos().end())
            continue;
        if (const auto grip = drive::BoardHand(rig).findGrip(*card->second))
            rig.tap(engine::view().toPixel(*grip));
    }
    if (GameQuillacre* board = drive::findBoard(); board && !board->getPoolCards().empty()) {
        if (const auto grip = drive::BoardHand(rig).findGrip(*board->getPoolCards().back()))
            rig.tap(engine::view().toPixel(*grip));
    }
    rig.wait(1);
}

const Target level("level", playLevel);

} // namespace
} // namespace fuzz
