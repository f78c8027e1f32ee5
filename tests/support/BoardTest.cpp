/*
 * Builds small levels for tests, opens them in the real game and describes the board as text. A
 * test's cards are written as a TMX file under the name that the level data asks for, in a
 * temporary folder on the search path, and the game then loads it like any other level. Moves go
 * through script commands or buttons, and each is followed by a wait for the board to rest, so a
 * test can check the state straight after a call.
 */
#include "support/BoardTest.h"

#include "cards/decorations/BombMoveComponent.h"
#include "cards/decorations/LightningComponent.h"
#include "drive/board/BoardHand.h"
#include "engine/files/Files.h"
#include "progress/player/UserData.h"
#include "screens/level/UIGamePlay.h"
#include "screens/map/UINext.h"

#include <json/value.h>

#include <cmath>
#include <filesystem>
#include <sstream>

using namespace engine;

namespace {

// 48 tiles of 32, as in the map header. It turns heights measured from the bottom into the TMX
// ones, which count from the top.
constexpr int kMapHeight = 1536;

// The value goes into the attribute as it stands, so it must not contain an apostrophe, `<` or
// `&`.
template <typename Value>
void writeProperty(std::ostream& tmx, const char* name, const Value& value)
{
    tmx << "<property name='" << name << "' value='" << value << "'/>";
}

void writeObject(std::ostream& tmx, const TestCard& card, int index)
{
    // Nine cards make a row. Steps of 200 and 240 leave gaps of 52 and 20 between cards of 148 x
    // 220. Index 10 is in row 1 at 350, 840, which is written as y = 1536 - 840 = 696. A card with
    // its own place still uses up an index, so its spot in the grid stays free.
    const int row = index / 9;
    const Vec2 place = card.place.value_or(Vec2(150 + 200 * (index % 9), 1080 - 240 * row));
    tmx << "<object id='" << card.id << "' x='" << place.x << "' y='" << kMapHeight - place.y
        << "' width='148' height='220'><properties>";
    writeProperty(tmx, "PokerType", static_cast<int>(card.type));
    writeProperty(tmx, "PokerValues", card.title);
    writeProperty(tmx, "CoveredPokers", card.on);
    writeProperty(tmx, "ExtraValues", card.extras);
    writeProperty(tmx, "ExtraPrams", card.parameters);
    writeProperty(tmx, "BombMoves", card.bomb);
    writeProperty(tmx, "BonusCoins", card.bonus);
    writeProperty(tmx, "HasOpened", card.open);
    writeProperty(tmx, "CardPathValue", card.path);
    tmx << "</properties></object>\n";
}

std::string tmxOf(const TestCards& cards, int stock)
{
    std::ostringstream tmx;
    tmx << "<map width='64' height='48' tilewidth='32' tileheight='32'><objectgroup><properties>";
    // The opening draw takes one card, so a stock of 5 needs a count of 6.
    writeProperty(tmx, "PokerCount", stock + 1);
    tmx << "</properties>\n";
    int index = 0;
    for (const TestCard& card : cards)
        writeObject(tmx, card, index++);
    tmx << "</objectgroup></map>";
    return tmx.str();
}

void describeLook(std::ostream& text, const CardSprite& sprite)
{
    // Brings equal angles to one number from 0 to 359: -90 becomes 270, and 360 becomes 0.
    const auto turn = (std::lround(sprite.rotation()) % 360 + 360) % 360;
    // Numbers are rounded, so that tiny differences after an animation do not make two
    // descriptions differ. A hidden sprite is written with opacity 0, whatever its own value is.
    text << " at " << std::lround(sprite.x()) << "," << std::lround(sprite.y()) << " turn " << turn << " scale "
         << std::lround(100 * sprite.scale()) << " opacity " << (sprite.isVisible() ? sprite.opacity() : 0)
         << (sprite.getBackIsVisible() ? " back" : " face");
}

// Words are added just for what departs from the usual state, and the counters of bombs and
// lightning are included because a move can change them.
void describeDecoration(std::ostream& text, const CardComponent& decoration)
{
    text << " [" << decoration.getName() << (decoration.getIsSleep() ? " used" : "")
         << (decoration.getIsHostCanTouch() ? "" : " shut") << (decoration.getIsNextHostCanTouch() ? "" : " closing");
    if (const auto* bomb = dynamic_cast<const BombMoveComponent*>(&decoration))
        text << " " << bomb->getCount();
    if (const auto* lightning = dynamic_cast<const LightningComponent*>(&decoration))
        text << " " << lightning->getCounter();
    text << "]";
}

void describeLayoutCard(std::ostream& text, const CardQuillacreInfo* card)
{
    const CardSprite& sprite = spriteOf(card);
    text << "card " << idOf(card) << (isFaceUp(card) ? " up" : " down") << " z " << sprite.z();
    for (const PokerAboutInfos& value : sprite.getPorktInfos())
        text << value.toString();
    for (const CardQuillacreInfo* upper : card->getUpCards())
        text << " under " << idOf(upper);
    describeLook(text, sprite);
    for (const CardComponent* decoration : sprite.getAllComponents()) {
        describeDecoration(text, *decoration);
        // The picture's visibility is noted for face-up cards only; on a card that is face down it
        // makes no difference to the text.
        if (isFaceUp(card) && !decoration->getPicture()->isVisible())
            text << " hidden";
    }
    text << "\n";
}

} // namespace

void BoardTest::SetUp()
{
    // The options are handed over at launch, so the seed must be set before `startEmpty`. The
    // player can be advanced only after it.
    options.seed = 1;
    std::filesystem::create_directories(m_levels.path("scene/levels"));
    Files::addSearchPath(m_levels.path(""));
    startEmpty();
    advanceTo(player(), 10);
}

void BoardTest::openLevel(const TestCards& cards, int stock)
{
    // Comes first, because the file name is taken from the level data that this sets.
    level().init(mode, stageNumber);
    m_levels.write("scene/levels/" + level().getSelectLevelName(), tmxOf(cards, stock));
    const Ref<GameQuillacre> last = drive::findBoard();
    UINext::open(NEXT_SCENE::Board);
    // A board from an earlier call may still be there at first, so the wait asks for a different
    // one that is also in front.
    waitFor([&] { return drive::findBoard() != last && frontName() == "GameQuillacre"; }, "the board");
}

void BoardTest::play(const TestCards& cards, int stock)
{
    openLevel(cards, stock);
    settle();
}

void BoardTest::tapCard(int id)
{
    run("card " + std::to_string(id));
    settle();
}

void BoardTest::tapStock()
{
    run("stock");
    settle();
}

void BoardTest::pressAndSettle(const std::string& button)
{
    // The buttons for an empty stock slide in a moment after the board has come to rest.
    waitFor([&] { return locate(button).actionCount() == 0; }, button);
    press(button);
    settle();
}

void BoardTest::settle()
{
    waitFor([this] { return isReady(); }, "the board to rest");
}

GameQuillacre& BoardTest::board()
{
    return drive::findBoard() ? *drive::findBoard() : throw drive::Failure("No board is open");
}

// Throws if the board holds no card of this id.
CardSprite& BoardTest::card(int id)
{
    return spriteOf(board().getCardInfos().at(id));
}

std::vector<int> BoardTest::idsOnBoard()
{
    std::vector<int> ids;
    for (const auto& [id, card] : board().getCardInfos())
        ids.push_back(id);
    return ids;
}

int BoardTest::wasteId()
{
    return idOf(board().getShowCardInfo());
}

// The last card of the pool is the next to be drawn. The stock must not be empty.
void BoardTest::stackStock(int rank)
{
    spriteOf(board().getPoolCards().back()).changleCardValue(rank);
}

std::string BoardTest::describeBoard()
{
    std::ostringstream text;
    for (const auto& [id, card] : board().getCardInfos())
        describeLayoutCard(text, card);
    // Cards from the stock share the id 0, so they are told apart by their addresses. Descriptions
    // can therefore be compared only while the same board stays open.
    for (const CardQuillacreInfo* card : board().getPoolCards())
        text << "stock " << card << (spriteOf(card).getBackIsVisible() ? " back" : " face") << "\n";
    for (const CardQuillacreInfo* card : board().getNoUseCards()) {
        text << "waste " << card;
        describeLook(text, spriteOf(card));
        text << "\n";
    }
    const UIGamePlay& hud = *board().getGamePlay();
    text << "score " << level().getCurrentScore() << " combo " << hud.getBatterNum() << " tilt " << hud.getLibraTilt()
         << " level coins " << level().getClumCoinInLevel() << " reward coins " << level().getRewardCardCoinCount();
    return text.str();
}
