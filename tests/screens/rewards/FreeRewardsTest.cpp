/*
 * Follows the free rewards from watching a video, through picking one of three cards, to claiming
 * the prize for five videos. The main dialog opens the card screen after a watched video and comes
 * back to the front once a card has paid. The tests add up the coins that the picked cards promise
 * and compare the sum with the saved purse. The ranges that the coins are drawn from are tested
 * separately.
 */
#include "cards/lottery/FreeLotteryPorkSprite.h"
#include "engine/ui/LoadingBar.h"
#include "screens/rewards/RewardTest.h"
#include "screens/rewards/free/CoinBands.h"
#include "screens/rewards/free/UIFree.h"
#include "screens/rewards/free/UIFreeLottery.h"

using namespace engine;
using namespace testing;

class FreeRewardsTest : public RewardTest
{
protected:
    /// From left to right.
    std::vector<FreeLotteryPorkSprite*> cards() const
    {
        std::vector<FreeLotteryPorkSprite*> found;
        for (Node* child : front()->children())
            if (auto* card = dynamic_cast<FreeLotteryPorkSprite*>(child))
                found.push_back(card);
        return found;
    }

    /// Returns the coins that the picked card promises, with their bonus.
    int watchAndPick()
    {
        press("Button_Watch");
        until("UIFreeLottery");
        wait(1);
        const FreeLotteryPorkSprite* card = cards().at(1);
        press(*card);
        // Must be read before the screen closes, because the card belongs to it.
        const int shown = card->getRewardCoin();
        until("UIFree");
        // Integer division drops the remainder: 504 gives 504 + 100 = 604.
        return shown + shown / 5;
    }

    float progress() const { return dynamic_cast<LoadingBar&>(locate("ProgressBar")).percent(); }
    bool isShown(const std::string& name) const { return locate(name).isShown(); }
};

TEST_F(FreeRewardsTest, ADayOfVideosPaysTenPicksALifeAndAWildCardAndThenCountsDownToMidnight)
{
    givenPlayerAt(300);
    startWithDialog(UIFree::create);
    run("answer video yes");
    EXPECT_EQ(text("Label_MostCoins"), "7000");

    Purse won;
    // Each round of five videos fills the bar in steps of 20 and ends in its own prize, first a
    // life and then a wild card. The pointer picks the field of the expected purse to raise after
    // the claim.
    for (const auto& [picture, prize] : {std::pair{"Image_Reward_0", &won.lives}, {"Image_Reward_1", &won.wildCards}}) {
        for (int video = 0; video < 5; ++video) {
            EXPECT_EQ(progress(), 20.0f * static_cast<float>(video));
            EXPECT_FALSE(isShown("Button_Claim"));
            won.coins += watchAndPick();
        }
        EXPECT_EQ(savedPurse(), won);
        EXPECT_EQ(progress(), 100);
        EXPECT_TRUE(isShown(picture));
        EXPECT_FALSE(isShown("Button_Watch"));
        keepShot("free-claim");

        press("Button_Claim");
        wait(0.5f);
        ++*prize;
        EXPECT_EQ(savedPurse(), won);
    }
    // Ten videos and two claims make 12, while the count below takes the videos alone.
    EXPECT_EQ(player().getShowRewardVedioCount(), 12);
    EXPECT_EQ(player().getPlayRewardAdsCount(), 10);
    EXPECT_THAT(callsOf("triggerAnEvent_Umeng"), AllOf(SizeIs(10), Each(HasSubstr("E_WatchRewardVideo"))));

    EXPECT_FALSE(isShown("Panel_List1"));
    // After two seconds 3600.5 are left. The half second keeps the label at one hour even if the
    // wait runs slightly over.
    player().setTimeToNight(3602.5);
    wait(2);
    EXPECT_EQ(text("Label_Countdown"), "01:00:00");
    keepShot("free-night");

    const int& buttonMessages = countPosts("Msg_UpFreeButton");
    back();
    press("Button_Close");
    wait(1);
    EXPECT_FALSE(isDialogShown());
    EXPECT_EQ(buttonMessages, 1);
}

TEST_F(FreeRewardsTest, AVideoThatIsAbandonedOrNeverEndsGivesNothing)
{
    givenPlayerAt(20);
    startWithDialog(UIFree::create);
    const int version = player().getLocalVersion();

    // The refusal comes first because it must give the Watch button back for the second press.
    for (const char* answer : {"answer video no", "answer video never"}) {
        run(answer);
        press("Button_Watch");
        wait(10);
        EXPECT_EQ(frontName(), "UIFree");
    }
    EXPECT_EQ(player().getShowRewardVedioCount(), 0);
    EXPECT_EQ(player().getLocalVersion(), version);
}

TEST_F(FreeRewardsTest, ThePickFollowsTheFingerTakesOneCardAndSavesAsItCloses)
{
    givenPlayerAt(20);
    startWithDialog(UIFreeLottery::create);
    const int& coinMessages = countPosts("Msg_UpCoin");
    const auto dealt = cards();
    ASSERT_THAT(dealt, SizeIs(3));
    // The positions are taken while the cards are at rest, since they move apart after the pick.
    const Vec2 left = centerPixel(*dealt[0]);
    const Vec2 middle = centerPixel(*dealt[1]);

    touch(TouchPhase::Began, left);
    touch(TouchPhase::Moved, middle);
    wait(0.5f);
    EXPECT_EQ(dealt[0]->scale(), 1.5f);
    EXPECT_EQ(dealt[1]->scale(), 1.8f);
    // The finger is lifted below the cards, so the highlighted one is not picked. Back must not
    // close the screen either.
    touch(TouchPhase::Ended, {middle.x, 10});
    back();
    wait(0.5f);
    EXPECT_EQ(purse(), Purse{});

    tap(middle);
    const int shown = dealt[1]->getRewardCoin();
    const int paid = shown + shown / 5;
    EXPECT_THAT(shown, AllOf(Ge(500), Le(5000)));
    // A card has already been chosen, so this tap must add nothing to the payment.
    tap(left);
    wait(1.2f);
    keepShot("pick-turned");
    // The coins are announced between 1.2 and 2.4 seconds after the pick, once the card has
    // turned.
    EXPECT_EQ(coinMessages, 0);
    wait(1.2f);
    keepShot("pick-shower");
    EXPECT_EQ(coinMessages, 1);
    EXPECT_LT(dealt[0]->x(), dealt[1]->x() - 1000);
    EXPECT_GT(dealt[2]->x(), dealt[1]->x() + 500);

    wait(2.5f);
    EXPECT_FALSE(isDialogShown());
    EXPECT_THAT(callsOf("bonus_Umeng"), ElementsAre("bonus_Umeng(" + std::to_string(paid) + ", 2)"));
    EXPECT_EQ(savedPurse(), Purse{paid});
}

TEST(CoinBands, HigherRollsDrawFromHigherRanges)
{
    const struct
    {
        int firstRoll, lastRoll, low, high;
    } cases[] = {
        {0, 60, 800, 1600}, {61, 80, 1600, 3200}, {81, 90, 3200, 4800}, {91, 95, 4800, 6400}, {96, 99, 6400, 8000}};
    // Both ends of each band are tried, which catches a limit that is off by one. For 8000 the
    // ranges run from 10-20 percent up to 80-100 percent, so roll 60 gives 800 to 1600 and roll 61
    // gives 1600 to 3200.
    for (const auto& [firstRoll, lastRoll, low, high] : cases)
        for (const int roll : {firstRoll, lastRoll})
            EXPECT_THAT(CoinBands(8000).rangeOf(roll), FieldsAre(low, high)) << roll;
}
