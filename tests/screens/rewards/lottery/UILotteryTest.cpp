/*
 * Plays rounds on a lottery dialog of sixteen cards and checks what is turned, paid and saved. A
 * round starts with the deal, goes on while cards are pressed, and ends with the third empty card;
 * after that the prizes turned so far are paid with a bonus of a fifth. The tests look up what a
 * card holds before they press it, because the places of the prizes are not fixed in advance.
 */
#include "screens/rewards/lottery/UILottery.h"

#include "engine/ui/AtlasText.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;
using enum LotteryRewardType;

namespace {

constexpr int kCards = 16;

class LotteryTest : public GameTest
{
protected:
    /// Level 8 costs 1000 coins to enter, and the player has 5000.
    void deal()
    {
        givenPlayer([](UserData& player) { advanceTo(player, 8); });
        startWithDialog(UILottery::create);
        wait(1);
    }

    LotteryPorkSprite& card(int number) const
    {
        return dynamic_cast<LotteryPorkSprite&>(locate("Card_" + std::to_string(number)));
    }

    // Cards that are face up already may be pressed again here, which changes nothing.
    void turnAll(const std::function<bool(LotteryRewardType)>& isWanted)
    {
        for (int number = 1; number <= kCards; ++number)
            if (isWanted(card(number).getLotteryRewardType()))
                press(card(number));
    }

    int faceUpCount() const
    {
        int count = 0;
        for (int number = 1; number <= kCards; ++number)
            count += !card(number).getDestIsShowBack();
        return count;
    }

    std::string tries() const { return dynamic_cast<AtlasText&>(locate("AtlasLabel_Life")).text(); }

    // Waits for the dialog to close by itself, then replaces the player in memory with the saved
    // one. What the test reads afterwards was therefore really saved.
    void closeAndReload()
    {
        until("UILayer", 12);
        player().initUserdataInfo();
        player().loadData();
    }
};

bool isEmpty(LotteryRewardType type)
{
    return type == Empty;
}

} // namespace

TEST_F(LotteryTest, PaysAllTwelvePrizesWithTheBonusAndSaves)
{
    deal();
    const int wildCards = player().getWildCount();
    press(card(9));
    turnAll(std::not_fn(isEmpty));
    wait(5);
    EXPECT_EQ(tries(), "000");
    EXPECT_EQ(player().getCurrentCoin(), 5000) << "Nothing is paid before the third empty card";

    turnAll(isEmpty);
    EXPECT_EQ(tries(), "111");
    // Twelve prizes leave four empty cards. The third of them ends the round, so the press on the
    // fourth does nothing and 15 cards are face up.
    EXPECT_EQ(faceUpCount(), kCards - 1);
    wait(8.5f);
    EXPECT_EQ(text("Label_Coin"), "6,560");
    EXPECT_EQ(text("Label_FreeCount"), "1");

    closeAndReload();
    // The coin cards add up to 1300, and a fifth of that is the bonus of 260. Together they are
    // the 1560 reported below.
    EXPECT_EQ(player().getCurrentCoin(), 5000 + 1300 + 260);
    EXPECT_EQ(player().getLifeCount(), 1);
    EXPECT_EQ(player().getWildCount(), wildCards + 1);
    EXPECT_THAT(javaCalls, Contains(AllOf(HasSubstr("onus"), HasSubstr("1560"))));
}

TEST_F(LotteryTest, PaysNothingForCardsLeftFaceDown)
{
    deal();
    press(card(1));
    // The first card may hold something other than coins, and then the balance must stay at 5000.
    const int coins = card(1).getLotteryRewardType() == Coins ? card(1).getLotteryRewardCount() : 0;
    turnAll(isEmpty);
    // The round is over by now, so these two presses must add nothing to the payment.
    press(card(2));
    press(card(3));
    closeAndReload();
    EXPECT_EQ(player().getCurrentCoin(), 5000 + coins + coins / 5);
}

TEST_F(LotteryTest, NeverDisappointsWithTheFirstCard)
{
    startEmpty();
    // Opens a new dialog for each of the sixteen places, so that no place can hold an empty card
    // when it is turned first.
    for (int first = 1; first <= kCards; ++first) {
        open(UILottery::create());
        wait(1);
        press(card(first));
        EXPECT_EQ(faceUpCount(), 1);
        EXPECT_EQ(tries(), "000");
        frontAs<UILottery>().closeDialog();
        until("UILayer", 2);
    }
}

TEST_F(LotteryTest, TurnsACardOnlyForAWholeTapOnItAfterTheDeal)
{
    startWithDialog(UILottery::create);
    wait(0.5f);
    // This press falls into the deal. The drag below ends on another card, and the back key is no
    // tap either, so no card may turn.
    press(card(1));
    wait(0.5f);
    drag(centerPixel(card(1)), centerPixel(card(2)));
    back();
    wait(0.5f);
    EXPECT_EQ(faceUpCount(), 0);

    press(card(1));
    // Forgets the sound of the first turn, so that the second press can be shown to be silent.
    takeSounds();
    press(card(1));
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_EQ(faceUpCount(), 1);
}
