/*
 * Spins the slot machine and works out from the pictures at rest what the player should have won.
 * The expected goods are the earlier ones, less the stake, plus the coins that come with a spin
 * and the wins of the three rows. They are compared with what was saved just after the spin began
 * and with what the player holds at its end. Further tests cover presses during a spin, a player
 * who is short of diamonds, and the level of the bundle button.
 */
#include "screens/rewards/slots/UISlotMachine.h"

#include "core/text/StringTools.h"
#include "engine/ui/Widget.h"
#include "progress/player/UserData.h"
#include "screens/common/Goods.h"
#include "support/GameTest.h"

#include <json/value.h>

#include <map>
#include <set>

using namespace engine;
using namespace testing;
using enum UITools::AddType;

namespace {

using Goods = std::map<UITools::AddType, long long>;

/// At level 35, whose entry costs 2000 coins.
const std::map<std::string, SlotInfo> kPrizes = {
    {"gold_03.png", {2000, Coins}},
    {"dollar.png", {20, Diamonds}},
    {"poker_gold_small-02.png", {1, WildCard}},
    {"poker_shell02.png", {1, VolcanicCard}},
    {"pack_free.png", {1, Life}},
    {"prop_2.png", {1, InsertWildCard}},
    {"prop_1.png", {1, InsertRemoveCard}},
    {"prop_3.png", {1, InsertWildColorCard}},
};
// Indexed by the same row numbers that `shownAt` takes.
constexpr std::array kLines{"line.png", "line_blue.png", "line_red.png"};

// The kinds come from the prize table, so two results have the same keys and can be compared as
// whole maps.
Goods owned()
{
    Goods goods;
    for (const auto& [picture, prize] : kPrizes)
        goods[prize.kind] = ownedGoods(prize.kind);
    return goods;
}

class SlotMachineTest : public GameTest
{
protected:
    void openWith(int diamonds, int stage = 35)
    {
        givenPlayer([=](UserData& player) {
            advanceTo(player, stage);
            player.addCurrentDiamond(diamonds);
        });
        startWith([] { return UISlotMachine::create(UISlotMachine::FROM_SCENE::MainMap); });
    }

    // This overwrites the player of the running game with the saved one. Whatever was not saved by
    // then is also missing from a later `owned`.
    static Goods saved()
    {
        player().initUserdataInfo();
        player().loadData();
        return owned();
    }

    /// The picture that stands exactly in a cell of the window; empty while the reel is between two.
    std::string shownAt(int reel, int row) const
    {
        Node& window = locate("Panel_Props");
        // The centre of a cell as a share of the window: reel 1, row 0 lies at 1/2 across and 1/6
        // along the other axis.
        const Vec2 cell = window.toWorld(window.size().at({(reel + 0.5f) / 3, (row + 0.5f) / 3}));
        return pictureAt(window, cell);
    }

    /// What the row shown pays for a bet of one; a multiple of 0 is no win.
    SlotInfo winShownIn(int row) const
    {
        const std::string first = shownAt(0, row);
        // The reels must be at rest: an empty name is not in the table, and `at` throws.
        SlotInfo win = kPrizes.at(first);
        // The first two reels decide whether a row wins, and the third can only raise the win. A,
        // A, B gives 1 and A, A, A gives 3, while A, B, A gives 0.
        win.multiple = shownAt(1, row) != first ? 0 : shownAt(2, row) == first ? 3 : 1;
        return win;
    }

    bool isIdle() const { return dynamic_cast<Widget&>(locate("Button_Bet")).isTouchEnabled(); }
    // The bet button takes no touches during a spin, so its return marks the end.
    void finishSpin()
    {
        waitFor([&] { return isIdle(); }, "the end of the spin", 8);
    }

private:
    // Searches the node and everything below it. A picture counts when its centre is less than one
    // unit from the point, so one that is still moving past is normally not found.
    static std::string pictureAt(const Node& node, Vec2 point)
    {
        if (kPrizes.contains(node.name()) && node.worldBoundingBox().center().distanceTo(point) < 1)
            return node.name();
        for (const Node* child : node.children())
            if (std::string picture = pictureAt(*child, point); !picture.empty())
                return picture;
        return {};
    }
};

} // namespace

TEST_F(SlotMachineTest, SavesAsASpinStartsExactlyWhatTheReelsThenShow)
{
    openWith(5000);
    std::set<int> multiples;
    // Three spins cost 20 + 40 + 60 = 120 diamonds, so 90 spins cost 3600 and the 5000 last even
    // without a win.
    for (int spin = 0; spin < 90; ++spin) {
        SCOPED_TRACE(spin);
        // Follows the press on the bet button that ends each round of the loop: 1, 2, 3, then 1
        // again.
        const int bet = spin % 3 + 1;
        ASSERT_EQ(text("Label_20"), std::to_string(20 * bet));
        ASSERT_EQ(text("Label_CoinCount"), std::to_string(400 * bet));
        Goods expected = owned();
        expected[Diamonds] -= 20LL * bet;
        expected[Coins] += 400LL * bet;

        press("Button_Spin");
        wait(0.1f);
        // Read while the reels still turn. It can match the pictures seen later only if the result
        // was settled and saved at the start.
        const Goods savedAtOnce = saved();
        // Every fourth spin runs out by itself. The others are stopped at different moments: spin
        // 1 after a further 1.0 second, spin 7 after 4.0.
        if (spin % 4 != 0) {
            wait(0.5f + static_cast<float>(spin % 8) / 2);
            press("Button_Spin");
        }
        finishSpin();

        for (int row = 0; row < 3; ++row) {
            const SlotInfo win = winShownIn(row);
            expected[win.kind] += static_cast<long long>(bet) * win.amount();
            multiples.insert(win.multiple);
            EXPECT_EQ(locate(kLines[row]).isVisible(), win.multiple > 0);
        }
        ASSERT_EQ(savedAtOnce, expected);
        ASSERT_EQ(owned(), expected);
        press("Button_Bet");
    }
    EXPECT_THAT(multiples, ElementsAre(0, 1, 3)) << "The spins must include every kind of row";
}

TEST_F(SlotMachineTest, TakesNothingButStopWhileItSpins)
{
    openWith(20);
    // Also empties the record, so the last check hears only what came after the opening.
    EXPECT_THAT(takeSounds(), Contains(Sound::SlotMachineMusic));
    press("Button_Spin");
    wait(0.2f);
    press("Button_Spin");
    wait(0.4f);
    EXPECT_EQ(text("Button_Spin"), "Stop");
    for (const char* button : {"Button_Bet", "Button_Close", "Button_BuyCoin", "Button_BuyDiamond"})
        press(button);
    back();
    EXPECT_EQ(frontName(), "UISlotMachine");
    EXPECT_EQ(text("Label_20"), "20");
    EXPECT_EQ(shownAt(2, 0), "") << "A press before the button reads Stop stops nothing";

    press("Button_Spin");
    wait(0.7f);
    EXPECT_NE(shownAt(2, 0), "");
    // The spin's coins and wins are in the player's balance already, but the label must wait for
    // the reels.
    EXPECT_EQ(text("Label_Coin"), "5,000") << "The counter must not give the result away";
    finishSpin();
    wait(2.6f);
    EXPECT_EQ(text("Button_Spin"), "Spin");
    EXPECT_EQ(text("Label_Coin"), tarv::StringTools::toThousandPlaceString(player().getCurrentCoin()));
    EXPECT_THAT(takeSounds(), AllOf(Contains(Sound::ReelTick), Not(Contains(Sound::CounterTick))));
}

TEST_F(SlotMachineTest, OffersTheBundleToAPlayerWhoIsShortAndCountsUpWhatIsBought)
{
    // One diamond less than the 20 that a bet of one costs.
    openWith(19);
    const Goods before = owned();
    press("Button_Spin");
    until("UIBuyDiamond");
    // A refused spin takes no diamonds and gives no coins either.
    EXPECT_EQ(owned(), before);

    run("answer purchase yes");
    press("Button_Buy");
    until("UISlotMachine");
    wait(3);
    EXPECT_TRUE(isIdle());
    EXPECT_GT(player().getCurrentDiamond(), 19);
    EXPECT_EQ(text("Label_Diamond"), std::to_string(player().getCurrentDiamond()));

    press("Button_BuyCoin");
    until("UIShop");
}

TEST_F(SlotMachineTest, DoesNotAdvertiseTheBundleBeforeItsLevel)
{
    openWith(0, 34);
    EXPECT_FALSE(locate("Button_BuyDiamond").isVisible());
}
