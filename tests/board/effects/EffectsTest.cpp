/*
 * Plays small boards on which a move sets off a card effect, and checks what is left on the table,
 * on the waste and in the stock, and which sounds are heard. One table of cases serves two tests:
 * the first compares the outcome and undoes it, the second looks cases up by name and measures how
 * long input is held. The remaining tests set up boards of their own.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "framework/screen/UIManager.h"
#include "progress/player/UserData.h"
#include "support/BoardTest.h"

#include <json/value.h>

using engine::Vec2;
using testing::ElementsAre;
using testing::ElementsAreArray;
using enum CardType;

namespace {

// Walks through arg once and moves on in wanted at each match, so other entries may come between.
// {A, B} is found in A, C, B but not in B, A, and an entry listed twice has to occur twice.
MATCHER_P(HasInOrder, wanted, "")
{
    auto next = wanted.begin();
    for (const auto& each : arg)
        if (next != wanted.end() && each == *next)
            ++next;
    return next == wanted.end();
}

class Effects : public BoardTest
{
protected:
    /// One tap on a level whose waste shows a ten and whose stock holds five cards.
    struct Case
    {
        // Also names the picture, and is the key by which the sound test finds the case.
        const char* name;
        TestCards cards;
        int tapped;
        std::vector<int> left;
        // Id of the table card on top of the waste, or 0 when none lies there, as after "vine",
        // where the nine stays on the table.
        int wasteTop;
        int stock;
        /// When the effect is at its height.
        float climax;
    };

    static std::vector<Case> cases()
    {
        // The stock starts at five. In "give-under-give" the nine uncovers a card that pays two,
        // and under it lies one that pays one: 5 + 2 + 1 = 8. "curtain-shut" and "pair-half" are
        // taps that must change nothing.
        return {
            {"lock-slot", {{1, "H9"}, {2, "S,H", Lock}}, 1, {2}, 1, 5, 0.4f},
            {"lock-covered", {{1, "H9"}, {2, "H", Lock}, {3, "S2", Ordinary, "2"}}, 1, {2, 3}, 1, 5, 0.3f},
            {"lock-opens",
             {{1, "S2"}, {2, "", Overcast, "1"}, {3, "R", Lock, "2"}, {4, "H9"}, {5, "R", Lock}},
             4,
             {1, 5},
             4,
             5,
             0.6f},
            {"butterfly",
             {{1, "H9", Ordinary, "", kButterfly}, {2, "R", WildColor}, {3, "B", Remove}, {4, "S2"}},
             1,
             {2, 3},
             1,
             5,
             0.4f},
            {"butterfly-alone", {{1, "S2"}, {2, "H9", Ordinary, "1", kButterfly}}, 2, {1}, 2, 5, 0.3f},
            {"butterfly-before-bomb",
             {{1, "S2"}, {.id = 2, .title = "H9", .on = "1", .extras = kButterfly, .bomb = 3}},
             2,
             {1},
             2,
             5,
             0.3f},
            {"vine", {{1, "H9", Ordinary, "", kVine}, {2, "H", Lock}}, 1, {1}, 0, 4, 0.4f},
            {"bomb", {{.id = 1, .title = "H9", .bomb = 1}, {2, "S2"}}, 1, {2}, 1, 5, 0.3f},
            {"bonus", {{.id = 1, .title = "H9", .bonus = 1}, {2, "S2"}}, 1, {2}, 1, 5, 0.5f},
            {"lightning", {{1, "H9"}, {2, "S2", Ordinary, "", kLightning, "1"}}, 1, {2}, 1, 4, 0.7f},
            {"curtain-shut", {{1, "H9", Ordinary, "", kCurtain, "0"}}, 1, {1}, 0, 5, 0.1f},
            {"counters",
             {{1, "H9"}, {2, "S2", Ordinary, "", kValueUp}, {3, "S5", Ordinary, "", kRedCurtain, "0"}},
             1,
             {2, 3},
             1,
             5,
             0.7f},
            {"pair", {{1, "S2"}, {2, "", Groundhog, "1"}, {4, "S4"}, {3, "", Hammer}}, 3, {1, 4}, 0, 5, 0.3f},
            {"pair-half", {{1, "", Groundhog}, {2, "", Hammer, "1"}}, 2, {1, 2}, 0, 5, 0.1f},
            {"magnet",
             {{1, "H2"}, {2, "D5", Ordinary, "1"}, {3, "S9"}, {4, "R", Remove}, {5, "H7"}, {6, "D", Lock}},
             4,
             {1, 3},
             0,
             5,
             1.2f},
            {"magnet-then-wild",
             {{1, "S2"}, {2, "H5", Ordinary, "1"}, {3, "", WildColor}, {4, "H7", Ordinary, "3"}, {5, "R", Remove}},
             5,
             {1},
             3,
             5,
             1.2f},
            {"pair-then-wild",
             {{1, "S2"}, {2, "H5", Ordinary, "1"}, {3, "", WildColor}, {4, "", Hammer, "3"}, {5, "", Groundhog, "2"}},
             5,
             {1, 2},
             3,
             5,
             0.3f},
            {"volcano",
             {{1, "S2"}, {2, "H2", Ordinary, "1"}, {3, "W", Remove}, {4, "C2"}, {5, "D2"}, {6, "H3"}, {7, "S3"}},
             3,
             {1},
             7,
             5,
             3.9f},
            {"gem", {{1, "2", Tortoise}, {3, "S2"}, {2, "H9", Ordinary, "", kGem}}, 2, {1, 3}, 2, 5, 0.25f},
            {"tortoise", {{1, "S2"}, {2, "1", Tortoise, "1"}, {3, "H9", Ordinary, "", kGem}}, 3, {1}, 3, 5, 0.5f},
            {"dollar", {{1, "S2"}, {2, "", DollarReward, "1"}, {3, "H9", Ordinary, "2"}}, 3, {1}, 3, 5, 2.2f},
            {"give", {{1, "S2"}, {2, "3", Give, "1"}, {3, "H9", Ordinary, "2"}}, 3, {1}, 3, 8, 1.9f},
            {"give-under-give",
             {{1, "S2"}, {2, "1", Give, "1"}, {3, "2", Give, "2"}, {4, "H9", Ordinary, "3"}},
             4,
             {1},
             4,
             8,
             1},
        };
    }
};

TEST_F(Effects, EachDoesItsWorkAndIsUndoneAsOneMove)
{
    for (const Case& each : cases()) {
        SCOPED_TRACE(each.name);
        play(each.cards);
        const std::string before = describeBoard();
        const long long coins = player().getCurrentCoin();

        run("card " + std::to_string(each.tapped));
        // The picture has to be taken while the effect runs; settle() then lets it finish before
        // anything is compared.
        wait(each.climax);
        keepShot(std::string("effect-") + each.name);
        settle();
        EXPECT_THAT(idsOnBoard(), ElementsAreArray(each.left));
        EXPECT_EQ(wasteId(), each.wasteTop);
        EXPECT_EQ(stockSize(), each.stock);
        for (const CardQuillacreInfo* exposed : board().getExposedCards())
            EXPECT_FALSE(spriteOf(exposed).getBackIsVisible()) << idOf(exposed);

        // A tap that was refused offers no undo, and then the board must still be as it was and no
        // coins may have moved.
        const bool wasMove = locate("Button_Reverse").isShown();
        if (wasMove)
            undo();
        EXPECT_EQ(describeBoard(), before);
        // Undo takes back what the move earned, so the player is down by its price alone, 125.
        EXPECT_EQ(coins - player().getCurrentCoin(), wasMove ? 125 : 0);
    }
}

TEST_F(Effects, EachIsHeardInOrderAndHoldsInputForItsTime)
{
    struct Show
    {
        const char* name;
        std::vector<Sound> sounds;
        // Seconds from the tap until the board accepts input again; 0 means that it is not held.
        float held;
    };
    const Show shows[] = {
        {"lock-opens", {Sound::UnlockFly, Sound::UnlockHit, Sound::LockOpens}, 0},
        {"butterfly", {Sound::ButterflyFly, Sound::ButterflyHit, Sound::CardFall}, 1},
        {"vine", {Sound::VineThrow, Sound::VineBurst, Sound::CardFlip}, 0},
        {"bonus", {Sound::BonusCoins, Sound::CardPlayed}, 0},
        {"lightning", {Sound::CardPlayed, Sound::Lightning}, 0},
        {"pair", {Sound::GroundhogHop, Sound::HammerHit}, 0.9f},
        {"magnet", {Sound::MagnetOpens, Sound::MagnetPull, Sound::MagnetPull}, 2.6f},
        {"volcano", {Sound::VolcanicRise, Sound::VolcanicSweep, Sound::VolcanicSweep}, 4.3f},
        {"tortoise", {Sound::CardPlayed, Sound::TortoiseGem}, 0},
        {"dollar", {Sound::CardPlayed, Sound::DollarCardPayout}, 3.05f},
        {"give", {Sound::GiveCardRise, Sound::GiveCardFirst, Sound::GiveCardFirst + 2}, 2.3f},
    };
    const auto all = cases();
    for (const Show& show : shows) {
        SCOPED_TRACE(show.name);
        const Case& each = *std::ranges::find(all, std::string_view(show.name), &Case::name);
        play(each.cards);
        // Drops the sounds of the deal, so that the list below starts with the tap.
        takeSounds();

        run("card " + std::to_string(each.tapped));
        int frames = 0;
        // Counts frames of a sixtieth of a second: 0.9 seconds are 54 frames, and the tolerance of
        // 0.1 is six.
        for (; !board().getIsCanPlay(); ++frames)
            step();
        settle();
        EXPECT_NEAR(frames / 60.0, show.held, 0.1);
        EXPECT_THAT(takeSounds(), HasInOrder(show.sounds));
    }
}

TEST_F(Effects, ADiePaysOneToSixCardsEachTimeItIsUncovered)
{
    // A Give card without a number throws a die. The stock starts empty and undo empties it again,
    // so its size is the throw.
    play({{1, "S2"}, {2, "", Give, "1"}, {3, "H9", Ordinary, "2"}}, 0);
    std::set<int> throws;
    for (int count = 0; count < 6; ++count) {
        run("card 3");
        wait(3.6f);
        keepShot("effect-die");
        settle();
        throws.insert(stockSize());
        undo();
        EXPECT_EQ(stockSize(), 0);
    }
    // Two different counts among the six show that undo does not pin the throw.
    EXPECT_THAT(throws, testing::AllOf(testing::IsSubsetOf({1, 2, 3, 4, 5, 6}), testing::SizeIs(testing::Gt(1))));
}

TEST_F(Effects, TheStockIsReadyAsSoonAsSeveralGiveCardsHavePaid)
{
    play({{1, "S2"}, {2, "2", Give}, {3, "2", Give}, {4, "2", Give}, {5, "H9", Ordinary, "2,3,4"}});
    run("card 5");
    waitFor([] { return board().getIsCanPlay(); }, "the payouts");
    wait(1.5f);
    EXPECT_TRUE(std::ranges::none_of(board().getPoolCards(), isMoving));
}

TEST_F(Effects, ADollarCardHoldsWholeHundredsUntilTheWin)
{
    play({{1, "S2"}, {2, "", DollarReward}, {3, "H9", Ordinary, "2"}});
    const long long coins = player().getCurrentCoin();
    tapCard(3);
    EXPECT_THAT(level().getRewardCardCoinCount(), testing::AllOf(testing::Ge(100), testing::Le(2500)));
    EXPECT_EQ(level().getRewardCardCoinCount() % 100, 0);
    // The reward waits in the level's own count; the two coins are what the move itself earns.
    EXPECT_EQ(player().getCurrentCoin() - coins, 2);
}

TEST_F(Effects, ABombThatRunsOutLosesTheLevel)
{
    play({{.id = 1, .title = "H5", .bomb = 2}, {2, "S9"}});
    // The first move takes the bomb from 2 to 1, and the draw below takes it to 0, which sets it
    // off.
    tapCard(2);
    EXPECT_FALSE(board().getIsGameOver());
    run("stock");
    wait(1.5f);
    keepShot("effect-explosion");
    EXPECT_EQ(run("autoplay")["result"], "lost");
    until("UIGameEnd");
}

TEST_F(Effects, LightningBurnsOneCardAndThenTwoUntilTheStockIsEmpty)
{
    play({{1, "S2", Ordinary, "", kLightning, "1"}}, 7);
    // Each tap draws a card and burns others: 7 - 1 - 1 = 5, then 5 - 1 - 2 = 2, and then the one
    // left after the draw burns.
    for (const int left : {5, 2, 0}) {
        tapStock();
        EXPECT_EQ(stockSize(), left);
    }
}

TEST_F(Effects, ACardBurntInTheMoveThatPaidItLeavesTheTable)
{
    play({{1, "S2", Ordinary, "", kLightning, "2"}, {2, "1", Give}, {3, "", WildColor}, {4, "H9", Ordinary, "2,3"}}, 0);
    tapCard(4);
    EXPECT_EQ(stockSize(), 0);
    // Searches the layer's sprites instead of the stock, since a burnt card is no longer counted
    // there. A stock card has no value until it is drawn, so an ordinary sprite without one in
    // view would be a burnt card left behind.
    for (const engine::Node* node : board().getCardLayer()->children()) {
        const auto* sprite = dynamic_cast<const CardSprite*>(node);
        const bool isBlankInView =
            sprite && sprite->getCardType() == Ordinary && sprite->getPorktInfos().empty() && sprite->y() > 0;
        EXPECT_FALSE(isBlankInView);
    }

    undo();
    EXPECT_THAT(idsOnBoard(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(stockSize(), 0);
}

TEST_F(Effects, AVolcanoWithNothingInReachStopsShaking)
{
    // Card 1 lies at x = 3000, out of the volcano's reach, so nothing is swept and the shaking has
    // to end all the same.
    play({{.id = 1, .title = "S2", .place = Vec2(3000, 900)}, {2, "W", Remove}});
    tapCard(2);
    EXPECT_EQ(engine::stage().scene()->actionByTag(tarv::UIManager::g_nSceneShackActionTag), nullptr);
    EXPECT_THAT(idsOnBoard(), ElementsAre(1));
}

} // namespace
