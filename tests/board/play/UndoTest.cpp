/*
 * Checks undo first with fixed layouts and then with random ones. playRandomLevel builds a level
 * from a seed, tapAtRandom makes plausible moves on it, and the last two tests mix these with
 * undos. One waits for each move to settle and compares the board with a stack of earlier states.
 * The other taps without waiting and checks only that the board comes to rest in a consistent
 * state.
 */
#include "core/math/MathTools.h"
#include "engine/scene/View.h"
#include "engine/ui/Widget.h"
#include "progress/player/UserData.h"
#include "support/BoardTest.h"

#include <json/value.h>

#include <random>

using engine::Vec2;
using enum CardType;

namespace {

class Undo : public BoardTest
{
protected:
    // Gives 0 to sides - 1, so sides must be above zero.
    int roll(int sides) { return static_cast<int>(m_random() % static_cast<unsigned>(sides)); }

    /// Nine columns of three with every kind of card and decoration. The ranks are close, so that most taps fit.
    void playRandomLevel(unsigned seed)
    {
        // Both generators are seeded, the test's own and the one in MathTools, so that a reported
        // seed brings back the same level.
        m_random.seed(seed);
        tarv::MathTools::setTimeSeed(seed);
        player().addCurrentCoin(1'000'000);
        mode = seed % 4 == 0 ? GAME_MODE::Libra : GAME_MODE::Normal;

        TestCards cards;
        for (int id = 1; id <= 27; ++id) {
            TestCard& card = cards.emplace_back(roll(3) == 0 ? randomSpecialCard() : randomPlayingCard());
            card.id = id;
            // Card 10 lies on 1 and card 19 on 10, which makes the columns. One card in three also
            // lies on a card of the bottom row, so that taking it can uncover two columns.
            if (id > 9)
                card.on = std::to_string(id - 9) + (roll(3) == 0 ? "," + std::to_string(1 + roll(9)) : "");
        }
        if (seed % 3 == 0) {
            cards.push_back({.id = 28, .title = "3", .type = ScrollMarker, .place = Vec2(100, 1200)});
            cards.push_back({.id = 29, .title = "0", .type = ScrollMarker, .place = Vec2(2400, 900)});
        }
        play(cards, 12);
    }

    /// An exposed card, most often one that fits, or else the stock.
    void tapAtRandom()
    {
        // Three times in four only fitting cards are kept, and if none fits the stock is drawn.
        // Otherwise any exposed card may be picked, so refused taps occur too. With no card and no
        // stock nothing is tapped.
        auto cards = board().getExposedCards();
        if (roll(4) > 0)
            std::erase_if(cards, [](const CardQuillacreInfo* card) {
                return !board().checkCradIsNear(card, board().getShowCardInfo());
            });
        if (!cards.empty())
            tapAnywhere(spriteOf(cards[static_cast<std::size_t>(roll(static_cast<int>(cards.size())))]));
        else if (stockSize() > 0)
            tapAnywhere(spriteOf(board().getPoolCards().back()));
    }

    /// Also when it is hidden or on its way.
    void tapAnywhere(const engine::Node& node) { tap(centerPixel(node)); }

    /// A tap on a card that is flying past the coin box opens it.
    void leaveStore()
    {
        if (frontName() != "UIShop")
            return;
        until("UIShop");
        back();
        waitFor([this] { return frontName() != "UIShop"; }, "the store to close");
    }

private:
    TestCard randomPlayingCard()
    {
        // The gem is listed twice and so comes up twice as often as the others.
        const char* decorations[] = {kValueUp, "2", kVine, kButterfly, kCurtain, kRedCurtain, kGem, kGem, kLightning};
        TestCard card{.title = std::to_string(9 + roll(3)), .type = roll(6) == 0 ? Wild : Ordinary};
        if (roll(2) == 0)
            card.extras = decorations[roll(std::size(decorations))];
        card.parameters = card.extras == kLightning ? "4" : std::to_string(roll(2));
        card.bomb = roll(10) == 0 ? 25 : 0;
        card.bonus = roll(10) == 0 ? 7 : 0;
        card.open = roll(5) == 0;
        return card;
    }

    TestCard randomSpecialCard()
    {
        const std::pair<CardType, const char*> kinds[] = {
            {Give, "2"},   {Give, ""},     {Remove, "R"},   {Remove, ""},     {Groundhog, ""}, {Hammer, ""},
            {Lock, "R,B"}, {Overcast, ""}, {WildColor, ""}, {WildColor, "B"}, {Tortoise, "1"}, {DollarReward, ""},
        };
        // Give, Remove and WildColor have two entries each, one titled and one blank or with a
        // different title, and are drawn twice as often as the rest.
        const auto [type, title] = kinds[roll(std::size(kinds))];
        return {.title = title, .type = type};
    }

    std::minstd_rand m_random;
};

TEST_F(Undo, CostsMoreEachTimeAndTakesNothingBackWithoutCoins)
{
    play({{1, "S2"}});
    for (int draws = 0; draws < 3; ++draws)
        tapStock();
    // Sets the purse to exactly 749. The first two undos cost 125 and 250 and leave 374, one coin
    // short of the third price of 375, so the third undo opens the store and the stock stays at 4.
    player().addCurrentCoin(125 + 250 + 374 - static_cast<int>(player().getCurrentCoin()));
    for (const int stock : {3, 4, 4}) {
        undo();
        EXPECT_EQ(stockSize(), stock);
    }
    EXPECT_EQ(player().getCurrentCoin(), 374);
    EXPECT_EQ(frontName(), "UIShop");
}

TEST_F(Undo, WaitsUntilTheMoveHasPlayedOut)
{
    play({{1, "S2"}, {.id = 2, .title = "H9", .on = "1", .bomb = 5}});
    const std::string before = describeBoard();
    run("card 2");
    // Undo is tapped over and over while card 2 is still moving. The loop ends once an undo has
    // taken hold, and that undo must restore the whole move, not half of it.
    while (wasteId() == 2)
        tapAnywhere(locate("Button_Reverse"));
    wait(2);
    EXPECT_EQ(describeBoard(), before);
}

TEST_F(Undo, RestoresTheBoardAfterAnyMove)
{
    int undone = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        playRandomLevel(seed);
        std::vector<std::pair<std::string, long long>> history;
        long long paid = 0;
        // Undo prices are added back so that coins can be compared across undos: 1000 coins less
        // an undo of 125 gives 875, and with 125 paid it is 1000 again.
        const auto snapshot = [&] { return std::pair(describeBoard(), player().getCurrentCoin() + paid); };
        for (int turn = 0; turn < 60 && !board().getIsGameOver(); ++turn) {
            if (!history.empty() && roll(3) == 0) {
                // The price must be read before the undo, which raises it.
                paid += level().getBuyReverseCoins();
                undo();
                // The top of the stack is the state before the latest move. A mismatch ends the
                // test, as later states would build on a wrong board.
                ASSERT_EQ(describeBoard(), history.back().first) << "seed " << seed << " turn " << turn;
                ASSERT_EQ(snapshot().second, history.back().second) << "seed " << seed << " turn " << turn;
                history.pop_back();
                ++undone;
                continue;
            }
            history.push_back(snapshot());
            tapAtRandom();
            settle();
            // A tap that changed nothing is no move. If its entry stayed, the next undo would take
            // back the move before it and the stack would be one out of step.
            if (snapshot() == history.back())
                history.pop_back();
        }
    }
    // Guards against random play that hardly ever reaches an undo and so would prove nothing.
    EXPECT_GT(undone, 100);
}

TEST_F(Undo, FranticTapsAndUndosNeverLockTheBoard)
{
    const char* buttons[] = {"Button_Reverse", "Button_Reverse", "Panel_GiveCard", "Button_GiveWild",
                             "Button_GiveVolcanic"};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Plenty of props keep their buttons from leading to the store.
        player().addWildCount(100);
        player().addVolcanicCount(100);
        player().setIsFirstPromp(true);
        player().setIsFirstGiveCard(true);
        // These rolls come before playRandomLevel seeds the generator, so they depend on the
        // earlier rounds; a single seed run alone may start with other extra cards.
        level().setIsAddWildCardInInit(roll(2) == 0);
        level().setIsAddVolcanicCardInInit(roll(2) == 0);
        level().setIsAddWildColorCardInInit(roll(2) == 0);
        level().setIsAddRemoveCardInInit(roll(2) == 0);
        playRandomLevel(seed);
        for (int taps = 0; taps < 150 && !board().getIsGameOver(); ++taps) {
            // A third of the taps go to buttons. Choices 1 to 3 hit undo, and choice 0 picks any
            // entry of the list, where undo stands twice.
            if (const int choice = roll(12); choice < 4)
                tapAnywhere(locate(buttons[choice == 0 ? roll(std::size(buttons)) : 0]));
            else
                tapAtRandom();
            // Mostly 0 to 0.15 seconds, so that taps land in the middle of moves, with an
            // occasional longer pause that lets some finish.
            wait(roll(8) == 0 ? 1.2f : 0.05f * static_cast<float>(roll(4)));
            leaveStore();
        }
        settle();
        if (board().getIsGameOver())
            continue;
        // At rest no move may still be counted as running, and touch must be on unless a spotlight
        // holds it. Each card has to lie at its destination with the right side up.
        EXPECT_EQ(board().getHandleCount(), 0);
        EXPECT_TRUE(board().isTouchEnabled() || board().getSpotlitButton());
        for (const auto& pile : {board().getPoolCards(), board().getNoUseCards()})
            for (const CardQuillacreInfo* card : pile)
                EXPECT_LT(spriteOf(card).position().distanceTo(spriteOf(card).getDestPoint()), 1);
        for (const auto& [id, card] : board().getCardInfos()) {
            EXPECT_LT(spriteOf(card).position().distanceTo(spriteOf(card).getDestPoint()), 1) << id;
            EXPECT_TRUE(!spriteOf(card).getBackSprite() || spriteOf(card).getBackIsVisible() != isFaceUp(card)) << id;
        }
    }
}

} // namespace
