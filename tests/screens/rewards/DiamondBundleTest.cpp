/*
 * Takes the diamond bundle through a refused, an accepted, a late and a missing purchase answer.
 * The answer is chosen before Buy is pressed, and the purse is then compared in memory or after a
 * reload.
 */
#include "screens/rewards/RewardTest.h"
#include "screens/rewards/store/UIBuyDiamond.h"

using DiamondBundleTest = RewardTest;

TEST_F(DiamondBundleTest, StaysOpenAfterARefusalAndPaysWhatItShowsAfterAPurchase)
{
    givenPlayerAt(1000);
    startWithDialog(UIBuyDiamond::create);
    const int version = player().getLocalVersion();
    const int& showers = countPosts("Msg_BuyDiamondAnimate");
    EXPECT_EQ(text("Image_Shop1/Label_Count"), "25,000");
    EXPECT_EQ(text("Button_Buy"), "$1.99");

    run("answer purchase no");
    press("Button_Buy");
    wait(1);
    // The refusal must leave the dialog open with Buy working, because the next purchase presses
    // the same button.
    EXPECT_EQ(purse(), Purse{});

    run("answer purchase yes");
    press("Button_Buy");
    wait(1);
    EXPECT_FALSE(isDialogShown());
    EXPECT_EQ(showers, 1);
    EXPECT_EQ(player().getLocalVersion(), version + 1000);
    EXPECT_THAT(callsOf("pay_Umeng"), testing::IsEmpty());
    EXPECT_EQ(savedPurse(), (Purse{25'000, 300, 5}));
    EXPECT_NE(player().getUserType(), UserType::Buyer);
}

TEST_F(DiamondBundleTest, IsPaidAfterItHasBeenClosedAndTheCountersHearOfIt)
{
    givenPlayerAt(2);
    startWithDialog(UIBuyDiamond::create);
    const int& coinMessages = countPosts("Msg_UpCoin");
    const int& diamondMessages = countPosts("Msg_UpDiamond");

    // The answer comes five seconds after the press, when the dialog is long closed, so paying
    // cannot depend on the dialog still being there.
    run("answer purchase yes 5");
    press("Button_Buy");
    press("Button_Close");
    wait(1);
    ASSERT_FALSE(isDialogShown());
    wait(5);

    EXPECT_EQ(coinMessages, 1);
    EXPECT_EQ(diamondMessages, 1);
    EXPECT_EQ(savedPurse(), (Purse{15'000, 300, 5}));
}

TEST_F(DiamondBundleTest, WithoutAnAnswerBuyIsDeadButBackStillCloses)
{
    givenPlayerAt(2);
    startWithDialog(UIBuyDiamond::create);
    run("answer purchase never");
    press("Button_Buy");
    wait(30);
    // Empties the list of sounds, so that what is read after the next press belongs to that press
    // alone.
    takeSounds();
    press("Button_Buy");
    EXPECT_THAT(takeSounds(), testing::IsEmpty());

    back();
    EXPECT_FALSE(isDialogShown());
    EXPECT_EQ(purse(), Purse{});
}
