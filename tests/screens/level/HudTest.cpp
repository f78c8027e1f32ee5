/*
 * Plays levels and reads the result off the display: the streak meter, coins, stars, offers, store
 * buttons, card inspector and balance gauge. A test lays out cards with play(), taps, draws or
 * undoes, waits for animations, and compares widgets with the state of the level, player or task.
 * Sounds collect until takeSounds() empties them, so earlier ones have to be taken before a
 * sequence is checked.
 */
#include "cards/CardSprite.h"
#include "cards/decorations/StarComponent.h"
#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "screens/level/LevelScreenTest.h"
#include "screens/level/hud/CardInspector.h"

#include <limits>

using namespace engine;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

class Hud : public LevelScreenTest
{
protected:
    /// The meter: R and B for collected cards, a dot for an open slot.
    std::string slots() const
    {
        std::string shown;
        for (int i = 0; i < BatterRewardInfo::kMostCards; ++i) {
            const std::string slot = "AtlasLabel_Batter_" + std::to_string(i);
            // The label's digit picks the letter: 0 is black, 1 red and 2 an open slot.
            if (isShown(slot))
                shown += "BR."[std::stoi(text(slot))];
        }
        return shown;
    }

    /// Deals until chance puts the reward with those slots first.
    void playFor(const std::string& emptyMeter, const TestCards& cards)
    {
        // The number of slots tells the rewards apart: four belong to coins, five to an extra
        // card. Taking the sounds afterwards drops those of the deals that were thrown away.
        do
            play(cards);
        while (slots() != emptyMeter);
        takeSounds();
    }

    float percentOf(const std::string& bar) const { return dynamic_cast<LoadingBar&>(locate(bar)).percent(); }
    bool isOnScreen(const std::string& widget) const
    {
        // A panel that has yet to slide in can count as shown while it is outside the visible
        // rectangle, so both checks are needed.
        return isShown(widget) && view().visibleRect().intersects(locate(widget).worldBoundingBox());
    }
};

TEST_F(Hud, FourRedCardsPayTheCoinRewardTwiceAndAnUndoTakesItBack)
{
    playFor("....", descending("HDHDS"));
    const TaskInfo& task = giveTask(TaskConfigInfo::TaskType::CollectCoins, now());
    tapCards(1, 3);
    EXPECT_EQ(slots(), "RRR.");
    EXPECT_EQ(level().getClumCoinInLevel(), 2 + 3 + 4);

    tapCard(4);
    wait(4);
    // The fourth tap adds 5 to the 9 coins so far, and the all-red meter doubles the reward of 50:
    // 14 + 100 = 114.
    EXPECT_EQ(level().getClumCoinInLevel(), 14 + 2 * 50);
    EXPECT_EQ(task.getNowCompleteCount(), 114);
    EXPECT_EQ(text("Label_Coin"), "5,114");
    EXPECT_EQ(level().getCurrentScore(), 100 + 150 + 200 + 250 + 100);
    EXPECT_EQ(slots(), ".....");
    EXPECT_THAT(takeSounds(), IsSupersetOf({Sound::ComboFirst, Sound::ComboFirst + 3, Sound::ComboCoinReward}));

    undo();
    wait(2);
    EXPECT_EQ(slots(), "RRR.");
    EXPECT_EQ(task.getNowCompleteCount(), 9);
    // The undo takes back the 105 coins of the tap and charges 125; the next one costs 250.
    EXPECT_EQ(text("Label_Coin"), grouped(5009 - 125));
    EXPECT_EQ(text("Label_ReversePrice"), "250");
    EXPECT_EQ(level().getCurrentScore(), 450);
}

TEST_F(Hud, ACardRewardGoesIntoTheStockAndIsDoubledOnlyByOneColour)
{
    playFor(".....", descending("HSHSHC"));
    tapCards(1, 5);
    EXPECT_EQ(stockSize(), 6);
    undo();
    EXPECT_EQ(stockSize(), 5);
    wait(2);
    EXPECT_EQ(slots(), "RBRB.");

    playFor(".....", descending("SCSCSH"));
    tapCards(1, 5);
    EXPECT_EQ(stockSize(), 7);
    EXPECT_THAT(takeSounds(), Contains(Sound::ComboCardReward));
}

TEST_F(Hud, ADrawEndsTheStreakAndUndoingItBringsTheStreakBack)
{
    playFor("....", descending("HSHDS"));
    tapCards(1, 3);
    tapStock();
    EXPECT_EQ(slots(), "....");
    EXPECT_EQ(hud().getBatterNum(), 0);

    undo();
    EXPECT_EQ(slots(), "RBR.");
    tapCard(4);
    EXPECT_EQ(level().getClumCoinInLevel(), 14 + 50);
}

TEST_F(Hud, ALongStreakHoldsItsTopNoteAndEarnsEachStarOnce)
{
    play(descending("HSHSHSHSHSHSHSHS"));
    tapCards(1, 15);
    wait(3);
    const std::vector<Sound> sounds = takeSounds();
    EXPECT_THAT(sounds, Contains(Sound::ComboFirst + 12).Times(1));
    EXPECT_THAT(sounds, Contains(Sound::StarReached).Times(2));
    EXPECT_EQ(level().getCurrentStarCount(), 2);
    // 0 marks a star that has been earned and 1 one that is still open.
    EXPECT_EQ(text("AtlasLabel_Star1") + text("AtlasLabel_Star2") + text("AtlasLabel_Star3"), "001");
    EXPECT_THAT(percentOf("ProgressBar_Star"), testing::AllOf(testing::Gt(50), testing::Lt(75)));
}

TEST_F(Hud, TheStocksPayoutCountsTowardsTheStars)
{
    play(descending("H"), 24);
    hud().initScoreStar("100,2500,5000");
    tapCard(1);
    until("UIGameWin");
    // The tap scores 100 and the 24 cards left in the stock 100 apiece, which lands exactly on the
    // second threshold.
    EXPECT_EQ(level().getCurrentScore(), 2500);
    EXPECT_EQ(player().getHeightStarCount(2), 2);
}

TEST_F(Hud, ShowsBalancesBeyond32BitsExactly)
{
    for (int i = 0; i < 3; ++i)
        player().addCurrentCoin(std::numeric_limits<int>::max());
    play(descending("HS"));
    // Three times 2,147,483,647 on top of the starting 5,000; a 32-bit or float total would lose
    // the last digits.
    EXPECT_EQ(text("Label_Coin"), "6,442,455,941");
    EXPECT_EQ(dynamic_cast<Text&>(locate("Label_Coin")).style().fontSize, 44);

    player().addWildCount(-1);
    player().addCurrentCoin(1'000'000'007);
    // The coins were added without the display taking part, so the message has to tell it; 1.1
    // seconds let the number finish rolling.
    notifications().post(CommonData::m_sMessageUpCoin);
    wait(1.1f);
    EXPECT_EQ(text("Label_Coin"), "7,442,455,948");
    EXPECT_EQ(text("Label_WildPrice"), "+");
}

TEST_F(Hud, AnEndButtonThatIsHiddenBeforeItHasSlidInStaysAway)
{
    play(descending("HS"), 1);
    run("stock");
    waitFor([&] { return isOnScreen("Panel_GiveCard") && locate("Panel_GiveCard").actionCount() == 0; }, "the offer");
    // The rest proves something only if the button has not come in yet; the wait of 3 seconds then
    // gives a slide still pending the time to show up.
    ASSERT_FALSE(isOnScreen("Button_GameEnd"));
    press("Panel_GiveCard");
    wait(3);
    EXPECT_EQ(stockSize(), 5);
    EXPECT_FALSE(isOnScreen("Button_GameEnd"));
    EXPECT_FALSE(isOnScreen("Panel_GiveCard"));
    EXPECT_EQ(text("Panel_GiveCard/Label_GiveCardPrice"), "1500");
}

TEST_F(Hud, OffersCardsForAVideoOnceALevel)
{
    run("answer video yes");
    play(descending("HS"), 1);
    tapStock();
    wait(1);
    press("Panel_GiveCardADS");
    waitFor([] { return stockSize() == 3; }, "the video's cards");
    settle();
    for (int draws = 0; draws < 3; ++draws)
        tapStock();
    wait(1);
    EXPECT_TRUE(isOnScreen("Panel_GiveCard"));
    EXPECT_FALSE(isOnScreen("Panel_GiveCardADS"));
}

TEST_F(Hud, TheCoinBoxAndAPropThatHasRunOutOpenTheStore)
{
    player().addWildCount(-1);
    play(descending("HS"));
    for (const char* button : {"Label_Coin", "Button_BuyCoin", "Button_GiveWild"}) {
        press(button);
        until("UIShop");
        back();
        until("GameQuillacre");
        wait(0.5f);
    }
}

TEST_F(Hud, TheInspectorNamesACardsNeighboursAndLetsTheTapThrough)
{
    play({{1, "C2"}, {.id = 2, .title = "S3", .on = "1"}, {.id = 3, .title = "H9", .on = "2"}});
    hud().addChild(make<CardInspector>(&board()));
    press(card(2));
    EXPECT_EQ(text("Label_CardInfo"), "  ID:2\n  UP:3\nDOWN:1");
    wait(16);
    EXPECT_FALSE(isShown("Label_CardInfo"));
    tapCard(3);
    EXPECT_EQ(wasteId(), 3);
}

class Gauge : public Hud
{
protected:
    /// A card for each letter, whose star weighs on the Left or the Right.
    void playSides(std::string_view sides, int stock = 5)
    {
        // The mode has to be set before play() builds the level; the stars' sides are then given
        // card by card, with ids from 1 and letters from 0.
        mode = GAME_MODE::Libra;
        play(descending(std::string(sides.size(), 'H')), stock);
        for (int id = 1; id <= std::ssize(sides); ++id)
            dynamic_cast<StarComponent&>(*card(id).getComponent(CommonData::m_sComponentNameStar))
                .init(sides[id - 1] == 'L' ? BUFFER_TYPE::Left : BUFFER_TYPE::Right);
    }

    /// Negative towards the left.
    float shownTilt()
    {
        wait(2);
        // Exactly one of the two bars may be shown.
        EXPECT_NE(isShown("Loading_1"), isShown("Loading_2"));
        return isShown("Loading_1") ? -percentOf("Loading_1") : percentOf("Loading_2");
    }
};

TEST_F(Gauge, LeansToTheHeavierSideAndFollowsAnUndo)
{
    playSides("LLRRRLL");
    tapCards(1, 2);
    // One star more on a side is 25 percent: two left give -50, three right then leave one right
    // over, and undoing two of them one left over.
    EXPECT_EQ(shownTilt(), -50);
    tapCards(3, 5);
    EXPECT_EQ(shownTilt(), 25);
    undo();
    undo();
    EXPECT_EQ(shownTilt(), -25);
}

TEST_F(Gauge, TipsAtFourAndLosesTheLevel)
{
    playSides("RRRRL");
    tapCards(1, 3);
    run("card 4");
    // Four stars on one side make 4 * 25 = 100 percent. Card 5 is still on the board, so this is a
    // loss and not the win of the next test.
    EXPECT_TRUE(board().getIsGameOver());
    until("UIGameEnd");
    EXPECT_THAT(javaCalls, Contains(R"(failLevel_Umeng("2"))").Times(1));
    EXPECT_EQ(player().getActiveLibraStage(), 1);
}

TEST_F(Gauge, TheLastCardCannotTipIt)
{
    playSides("LLLL");
    tapCards(1, 3);
    run("card 4");
    EXPECT_EQ(shownTilt(), -100);
    until("UIGameWin");
}

TEST_F(Gauge, MakesRoomForTheEndButton)
{
    playSides("LR", 1);
    tapStock();
    wait(1);
    EXPECT_FALSE(isShown("Image_Libra"));
    // Drawing the only stock card hid the gauge; with the card back in the stock it returns.
    undo();
    EXPECT_TRUE(isShown("Image_Libra"));
}

} // namespace
