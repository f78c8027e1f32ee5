/*
 * Registers the commands that touch or play the board, and a check that reports a board in front
 * as busy until it is at rest.
 */
#include "board/GameQuillacre.h"
#include "drive/Extensions.h"
#include "drive/board/AutoPlayer.h"

namespace drive {
namespace {

const Command card("card ID", [](Driver& driver, Arguments& arguments, Json::Value&) {
    BoardHand(driver).tapCard(arguments.integer());
});

const Command stock("stock", [](Driver& driver, Arguments&, Json::Value&) { BoardHand(driver).tapStock(); });

const Command autoplay("autoplay [buy]", [](Driver& driver, Arguments& arguments, Json::Value& answer) {
    // The word is optional, so the count is tested before choice reads it.
    const bool buysCards = arguments.count() > 0 && arguments.choice({"buy"}) == 0;
    // Unlike card and stock, autoplay may be given before the level has opened.
    driver.waitFor(findBoard, "a level");
    answer["result"] = AutoPlayer(driver, buysCards).play();
});

const BusyCheck boardAtWork([](engine::Node& front) {
    const auto* board = dynamic_cast<GameQuillacre*>(&front);
    return board && !board->getIsAtRest();
});

} // namespace
} // namespace drive
