#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "board/level/LevelFile.h"
#include "drive/board/BoardHand.h"
#include "engine/scene/View.h"
#include "fuzz/Rig.h"
#include "fuzz/Target.h"
#include "progress/player/UserData.h"
#include "screens/map/UINext.h"

#include <vector>

namespace fuzz {
namespace {

/// A level that no tutorial stops.
constexpr int kStage = 200;
/// Longer than any deal or move.
constexpr int kMostSettlingFrames = 10 * drive::Driver::kFramesPerSecond;
constexpr int kMostTaps = 6;

/// Until the board takes the next touch, or is gone.
void settle(Rig& rig)
{
    for (int frame = 0; frame < kMostSettlingFrames && drive::findBoard() && !rig.isReady(); ++frame)
        rig.step();
}

void playLevel(Rig& rig, const std::string& input)
{
    // The tutorial of the boosters would take the taps.
    UserData::getInstance()->setIsFirstUseProps(false);
    auto& level = *GamePlayData::getInstance();
    level.init(GAME_MODE::Normal, kStage);
    rig.replaceFile("scene/levels/" + level.getSelectLevelName(), input);
    // A map that cannot be read sends the player to the main map, which is slow to build and tries nothing more.
    if (!LevelFile::load(level.getSelectLevelName()))
        return;

    // A board that cannot be built gives way to the main map.
    UINext::open(NEXT_SCENE::Board);
    rig.step();
    for (int frame = 0; frame < kMostSettlingFrames && rig.frontName() == "UINext"; ++frame)
        rig.step();
    if (!drive::findBoard())
        return;
    settle(rig);

    // A tap may take cards off the board, or the board off the stage. One that lands on a dialog could leave a sheet
    // of the host waiting for an answer, which would keep every later board from the player.
    const auto isPlaying = [&] { return drive::findBoard() && rig.frontName() == "GameQuillacre"; };
    std::vector<int> ids;
    for (const auto& [id, card] : drive::findBoard()->getCardInfos())
        ids.push_back(id);
    int taps = 0;
    for (const int id : ids) {
        if (!isPlaying() || taps == kMostTaps)
            break;
        GameQuillacre* board = drive::findBoard();
        const auto card = board->getCardInfos().find(id);
        if (card == board->getCardInfos().end())
            continue;
        if (const auto grip = drive::BoardHand(rig).findGrip(*card->second)) {
            rig.tap(engine::view().toPixel(*grip));
            settle(rig);
            ++taps;
        }
    }
    if (GameQuillacre* board = drive::findBoard(); isPlaying() && !board->getPoolCards().empty()) {
        if (const auto grip = drive::BoardHand(rig).findGrip(*board->getPoolCards().back()))
            rig.tap(engine::view().toPixel(*grip));
    }
    rig.wait(1);
}

const Target level("level", playLevel);

} // namespace
} // namespace fuzz
