/*
 * Drives the shop dialog through purchases and compares its labels, the recorded host calls and
 * the purse, in memory or as saved. A test first prepares a player in an earlier run, then opens
 * the shop, and mostly sets by a script command how the host answers; that answer holds for later
 * presses until another is given. The recorded calls pile up during a test, so a list checked at
 * the end also shows which presses did not reach the host.
 */
#include "platform/JniAbout.h"
#include "screens/rewards/RewardTest.h"
#include "screens/rewards/store/UIBuyDiamond.h"
#include "screens/rewards/store/UIShop.h"

using namespace testing;

namespace {

// These three buttons ask the host for goods 1, 2 and 10.
constexpr const char* kBundleButton = "Panel_Item1/Button_Buy";
constexpr const char* kSmallCoinsButton = "Panel_Item2/Panel_1/Button_Buy";
constexpr const char* kTwoWildsButton = "Panel_Item3/Panel_1/Button_Buy";

} // namespace

class ShopTest : public RewardTest
{
protected:
    // Prepare the player before this call: `givenPlayerAt` plays an earlier run, which is refused
    // once the game has launched.
    void startInShop()
    {
        startEmpty();
        openShop();
    }

    void openShop()
    {
        open(UIShop::create());
        wait(1);
    }
};

TEST_F(ShopTest, EveryPackShowsItsAmountAndPriceAndIsSavedWhenBought)
{
    struct Pack
    {
        std::string slot, amount, price;
        int goodId;
        Purse total;
    };
    // The totals run on from row to row, so the order matters. Coins arrive at 1.2 times the
    // amount shown: 25,000 pays 30,000, and 70,000 adds 84,000 to make 114,000. Cards arrive as
    // labelled: 2, then 6 more make 8.
    const Pack packs[] = {
        {"Panel_Item2/Panel_1", "25,000", "$1.99", 2, {30'000}},
        {"Panel_Item2/Panel_2", "70,000", "$4.99", 3, {114'000}},
        {"Panel_Item2/Panel_3", "150,000", "$9.99", 4, {294'000}},
        {"Panel_Item2/Panel_4", "350,000", "$19.99", 5, {714'000}},
        {"Panel_Item3/Panel_1", "2", "$1.99", 10, {714'000, 0, 0, 2}},
        {"Panel_Item3/Panel_2", "6", "$4.99", 11, {714'000, 0, 0, 8}},
        {"Panel_Item3/Panel_3", "13", "$9.99", 12, {714'000, 0, 0, 21}},
        {"Panel_Item3/Panel_4", "28", "$19.99", 13, {714'000, 0, 0, 49}},
        {"Panel_Item4/Panel_1", "2", "$3.99", 6, {714'000, 0, 0, 49, 2}},
        {"Panel_Item4/Panel_2", "6", "$9.99", 7, {714'000, 0, 0, 49, 8}},
        {"Panel_Item4/Panel_3", "13", "$19.99", 8, {714'000, 0, 0, 49, 21}},
        {"Panel_Item4/Panel_4", "21", "$29.99", 9, {714'000, 0, 0, 49, 42}},
    };
    givenPlayerAt(1000);
    startInShop();
    run("answer purchase yes");

    for (const Pack& pack : packs) {
        SCOPED_TRACE(pack.slot);
        EXPECT_EQ(text(pack.slot + "/Label_GoodsCount"), pack.amount);
        EXPECT_EQ(text(pack.slot + "/Button_Buy"), pack.price);
        press(pack.slot + "/Button_Buy");
        wait(0.1f);
        EXPECT_EQ(callsOf("pay").back(), "pay(" + std::to_string(pack.goodId) + ")");
        EXPECT_EQ(savedPurse(), pack.total);
    }

    wait(3);
    EXPECT_EQ(text("Label_Coin"), "714,000");
    EXPECT_EQ(text("Panel_Top/Label_WildCount"), "49");
    EXPECT_EQ(text("Label_VolcanicCount"), "42");
}

TEST_F(ShopTest, TheBundleBoughtOnTheHostsSheetIsReportedSavedAndAnnouncedOnce)
{
    givenPlayerAt(2);
    startInShop();
    const int version = player().getLocalVersion();
    // Bound as a reference, because the count is read at the end and must include posts made after
    // this line.
    const int& coinMessages = countPosts("Msg_UpCoin");
    EXPECT_EQ(text("Label_CoinCount"), "90,000");

    press(kBundleButton);
    until("HostPurchase");
    press("Button_Yes");
    // Drops the sounds made so far, so that the check below hears just the purchase.
    takeSounds();
    wait(0.6f);
    keepShot("shop-bought");
    wait(3);

    EXPECT_THAT(takeSounds(), ElementsAre(Sound::Coins, Sound::Lives, Sound::Props, Sound::Props));
    // The price is a fraction that may print a little below 19.99, so 19.98 followed by more
    // digits passes too. The coins are 1.2 times the 90,000 on the label.
    EXPECT_THAT(callsOf("pay_Umeng"), ElementsAre(MatchesRegex(R"(pay_Umeng\(19\.9[89].*, 1, 108000\))")));
    EXPECT_EQ(player().getLocalVersion(), version + 200);
    EXPECT_EQ(coinMessages, 1);
    EXPECT_EQ(text("Panel_Top/Label_FreeCount"), "10");
    EXPECT_EQ(savedPurse(), (Purse{108'000, 0, 10, 5, 4}));
    EXPECT_EQ(player().getUserType(), UserType::Buyer);
}

TEST_F(ShopTest, ARefusalGivesNothingAndSilenceBlocksBuyingUntilTheStoreIsOpenedAgain)
{
    givenPlayerAt(2);
    startInShop();
    const int version = player().getLocalVersion();

    run("answer purchase no");
    press(kBundleButton);
    wait(1);
    run("answer purchase never");
    press(kSmallCoinsButton);
    wait(30);
    press(kTwoWildsButton);
    // The press for good 10 is missing here: the host still owes an answer for good 2, and the
    // shop asks for nothing else meanwhile.
    EXPECT_THAT(callsOf("pay"), ElementsAre("pay(1)", "pay(2)"));
    EXPECT_EQ(purse(), Purse{});
    EXPECT_EQ(player().getLocalVersion(), version);

    back();
    wait(1);
    ASSERT_FALSE(isDialogShown());
    openShop();
    run("answer purchase yes");
    press(kTwoWildsButton);
    wait(1);
    EXPECT_EQ(savedPurse(), (Purse{.wildCards = 2}));
}

TEST_F(ShopTest, ALateAnswerPaysThePackThatWasAskedForThoughTheBundleOfTheSameIdIsOpen)
{
    givenPlayerAt(2);
    startInShop();
    // The answer comes late enough for the shop to be closed and the other dialog to be opened
    // before it.
    run("answer purchase yes 5");
    press(kSmallCoinsButton);
    press("Button_Close");
    wait(1);
    open(UIBuyDiamond::create());
    wait(5);

    EXPECT_EQ(frontName(), "UIBuyDiamond");
    // 18,000 coins are what the small pack pays at stage 2; at stage 1000 the same good pays
    // 30,000.
    EXPECT_EQ(savedPurse(), (Purse{18'000}));
}

TEST_F(ShopTest, APaymentConfirmedTwiceIsCreditedOnceAndAnUnknownGoodOnlyEndsTheWait)
{
    givenPlayerAt(2);
    startInShop();
    run("answer purchase yes");
    press(kSmallCoinsButton);
    wait(1);
    // Repeats the confirmation of good 2, which has already been paid.
    tarv::JniAbout::getInstance()->payResult(2, true);
    wait(1);

    run("answer purchase never");
    press(kBundleButton);
    // Good 99 is not sold, yet its result frees the shop from waiting for good 1, so the next
    // press reaches the host.
    frontAs<UIShop>().payResult(99, true);
    press(kTwoWildsButton);
    EXPECT_THAT(callsOf("pay"), ElementsAre("pay(2)", "pay(1)", "pay(10)"));
    EXPECT_EQ(purse(), (Purse{18'000}));
}

TEST_F(ShopTest, TheTopBarShowsAFortuneInFullAndLargeStocksInShort)
{
    givenPlayerAt(2, [](UserData& saved) {
        // One addition stays below the 32-bit limit of 2,147,483,647; three make 6,000,000,000,
        // which only a wider total can hold.
        for (int i = 0; i < 3; ++i)
            saved.addCurrentCoin(2'000'000'000);
        // 100 is the first stock shown as "99+", and 99 the last shown in full.
        saved.addWildCount(100);
        saved.addLifeCount(99);
    });
    startInShop();
    EXPECT_EQ(text("Panel_Top/Label_WildCount"), "99+");
    EXPECT_EQ(text("Panel_Top/Label_FreeCount"), "99");

    run("answer purchase yes");
    press(kSmallCoinsButton);
    wait(3);
    EXPECT_EQ(text("Label_Coin"), "6,000,018,000");
}
