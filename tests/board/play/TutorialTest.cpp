/*
 * First-time hints are armed by flags on the player, set before play starts the level. The hint
 * then shows as arrows over cards or as a spotlight on one button, and the tests check what it
 * lets through, what it costs and whether its flag is used up. Several moves go through run
 * without settling, to catch the hint while it is still on its way.
 */
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Widget.h"
#include "progress/player/UserData.h"
#include "support/BoardTest.h"

#include <json/value.h>

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

// Reads the hints from what is on the screen: arrows are found by their picture among the board's
// direct children, in child order, and a missing spotlight reads as an empty name.
class Tutorial : public BoardTest
{
protected:
    /// Where the shown arrows stand across the screen.
    static std::vector<float> arrows()
    {
        std::vector<float> places;
        for (Node* child : board().children())
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->isVisible())
                if (sprite->frame() == spriteFrames().frame("arrow.png"))
                    places.push_back(sprite->x());
        return places;
    }

    // The card's place is read when the matcher is built, so the card must still be on the board
    // then.
    static auto over(int id) { return FloatNear(card(id).x(), 1); }
    static std::string spotlit() { return board().getSpotlitButton() ? board().getSpotlitButton()->name() : ""; }
};

TEST_F(Tutorial, ArrowsFollowThePlayableCardsAndThenTheStock)
{
    stageNumber = 1;
    player().setIsFirstPromptNewPorker(true);
    play({{1, "H7"}, {2, "S9"}, {3, "C2"}});
    EXPECT_THAT(arrows(), ElementsAre(over(1), over(2)));
    keepShot("tutorial-arrows");
    // The back key opens no settings window while the arrows are shown.
    back();
    EXPECT_EQ(frontName(), "GameQuillacre");

    tapCard(1);
    // After the 7 neither the 9 nor the 2 fits, so the one arrow left points at the stock.
    EXPECT_THAT(arrows(), ElementsAre(FloatNear(1035, 1)));
    EXPECT_FALSE(player().getIsFirstPromptNewPorker());
    undo();
    // The flag is already cleared here, yet an undo within the same level brings the card arrows
    // back.
    EXPECT_THAT(arrows(), ElementsAre(over(1), over(2)));
    run("autoplay buy");
    EXPECT_THAT(arrows(), IsEmpty());
}

TEST_F(Tutorial, TheFirstMissedMoveIsUndoneForFree)
{
    player().setIsFirstPromp(true);
    play({{1, "H9"}, {2, "S3"}});
    const long long coins = player().getCurrentCoin();
    stackStock(2);
    tapStock();
    EXPECT_EQ(spotlit(), "Button_Reverse");
    keepShot("tutorial-undo");
    // The spotlight swallows both the card tap and the wild card button: the drawn 2 stays on the
    // waste, and a single undo is enough to refill the stock.
    tapCard(2);
    pressAndSettle("Button_GiveWild");
    EXPECT_EQ(state()["waste"][0], 2);

    undo();
    EXPECT_EQ(stockSize(), 5);
    EXPECT_EQ(player().getCurrentCoin(), coins);
    // The free undo does not raise the price either; the next one still costs 125, not 250.
    EXPECT_EQ(level().getBuyReverseCoins(), 125);
    tapStock();
    EXPECT_EQ(spotlit(), "");
}

TEST_F(Tutorial, TheFirstExtraCardsAreFreeHoweverFastTheStockRanOut)
{
    player().setIsFirstGiveCard(true);
    // The 12 does not fit on the 4, so the level is still open after both quick moves and the
    // offer can appear.
    play({{1, "H3"}, {2, "S4"}, {3, "C12"}}, 1);
    stackStock(2);
    run("stock");
    run("card 1");
    run("card 2");
    waitFor([] { return !spotlit().empty(); }, "the spotlight");
    keepShot("tutorial-cards");
    const long long coins = player().getCurrentCoin();
    pressAndSettle("Panel_GiveCard");

    EXPECT_EQ(spotlit(), "");
    EXPECT_EQ(player().getCurrentCoin(), coins);
    tapStock();
    EXPECT_EQ(stockSize(), 4);
}

TEST_F(Tutorial, ExtraCardsTakenBeforeTheSpotlightCameAreNotFreeAgain)
{
    player().setIsFirstGiveCard(true);
    play({{1, "H3"}}, 1);
    run("stock");
    waitFor([] { return !board().isTouchEnabled(); }, "the offer");
    // Touch is already off while the offer is on its way, so the purchase is called directly. It
    // must cancel the coming spotlight and use up the flag.
    board().giveCardUseCoin(nullptr);
    settle();
    EXPECT_EQ(stockSize(), 5);
    EXPECT_EQ(spotlit(), "");
    EXPECT_FALSE(player().getIsFirstGiveCard());
}

TEST_F(Tutorial, NoCardsAreOfferedOnceTheLevelIsWon)
{
    player().setIsFirstGiveCard(true);
    play({{1, "H3"}}, 1);
    stackStock(2);
    run("stock");
    run("card 1");
    until("UIGameWin");
    EXPECT_EQ(spotlit(), "");
    // Winning with the last drawn card cancels the offer, and the flag stays set because no cards
    // were given.
    EXPECT_TRUE(player().getIsFirstGiveCard());
}

TEST_F(Tutorial, TheFirstVolcanicPropIsFree)
{
    stageNumber = 3;
    player().setIsFirstUseProps(true);
    play({{1, "H3"}, {2, "S5"}});
    EXPECT_EQ(spotlit(), "Button_GiveVolcanic");
    keepShot("tutorial-prop");
    EXPECT_EQ(run("autoplay")["result"], "won");
    EXPECT_EQ(level().getCurrentStepCount(), 0);
    // The player's own prop is still there, as the free use did not count against it.
    EXPECT_EQ(player().getVolcanicCount(), 1);
}

} // namespace
