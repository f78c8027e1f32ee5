/*
 * Checks how a level becomes a dealt board: where slots lie, which cards are left out, how open
 * values are chosen and where boosters go. Boosters, mode and level number are set before the
 * board is opened, because they shape the deal. play() returns when the deal is over, while
 * openLevel() leaves it running.
 */
#include "cards/rules/MatchingRule.h"
#include "engine/base/Log.h"
#include "engine/scene/View.h"
#include "progress/player/UserData.h"
#include "support/BoardTest.h"

#include <json/value.h>

#include <limits>

using namespace engine;
using testing::ElementsAre;

namespace {

class LevelStart : public BoardTest
{
protected:
    static long countInStock(CardType type) { return std::ranges::count(board().getPoolCards(), type, typeOf); }
};

TEST_F(LevelStart, ASlotLiesAtTheCentreOfItsTurnedObject)
{
    TmxProperties object;
    for (const auto& [name, value] : {std::pair{"x", "300"}, {"y", "700"}, {"width", "100"}, {"height", "140"}})
        object.set(name, value);
    LevelFile file;
    // The centre is half the width and height from the corner: 300 + 50 = 350 and 700 + 70 = 770,
    // from which 118 is taken off.
    EXPECT_LT(file.readSlot(object, 0, 0)->getPlacePoint().distanceTo({350, 770 - 118}), 0.01f);

    object.set("rotation", "90.7");
    const auto turned = file.readSlot(object, 1, 2);
    // Turned clockwise about its corner, the offset (50, 70) becomes (70, -50), giving 370 and
    // 650. The 0.7 is dropped, as it would move the centre by about one unit, far beyond the
    // tolerance.
    EXPECT_LT(turned->getPlacePoint().distanceTo({370, 650 - 118}), 0.01f);
    EXPECT_EQ(turned->getZOrder(), 104);
}

TEST_F(LevelStart, SizesWithTheSameSumOfSidesShareTheirDiagonal)
{
    LevelFile file;
    EXPECT_FLOAT_EQ(file.getCardAboutInfo(60, 80).m_fRadius, 50);
    // A card of 140 by 0 would have a radius of 70 of its own; it gets the 50 worked out for 60 by
    // 80 because both sums are 140.
    EXPECT_FLOAT_EQ(file.getCardAboutInfo(140, 0).m_fRadius, 50);

    // Sums that would overflow an int share nothing with small ones.
    file.getCardAboutInfo(-1, -1);
    // As an int this sum would wrap to -2, the sum of the call above. Half the true diagonal is
    // about 1.5e9.
    constexpr int kWidest = std::numeric_limits<int>::max();
    EXPECT_GT(file.getCardAboutInfo(kWidest, kWidest).m_fRadius, 1e9f);
}

TEST_F(LevelStart, AStockBeyondAnyLevelIsCutToAThousandCards)
{
    openLevel({{1, "H5"}}, std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(board().getPoolCards().size(), 999u) << "one of them opens the waste";
}

TEST_F(LevelStart, ALevelThatCannotBeReadMakesNoBoard)
{
    level().init("absent.tmx");
    EXPECT_EQ(GameQuillacre::create(), nullptr);
    takeMissingReports();
}

TEST_F(LevelStart, DealsTurnsUpTheFreeCardsAndIgnoresTapsMeanwhile)
{
    openLevel({{1, "H5"}, {.id = 2, .title = "S9", .on = "1,3,77"}, {.id = 3, .title = "C2", .open = true}}, 29);
    // The deal is still under way here, so the tap on card 2 must not play it. Its link to 77
    // names no card and has no effect.
    wait(2.5f);
    run("card 2");
    settle();

    const Json::Value seen = state();
    EXPECT_EQ(seen["stock"], 29);
    EXPECT_EQ(seen["waste"][0], 10);
    std::vector<std::pair<bool, bool>> faceUpAndExposed;
    for (const Json::Value& each : seen["cards"])
        faceUpAndExposed.emplace_back(each["faceUp"].asBool(), each["exposed"].asBool());
    EXPECT_THAT(faceUpAndExposed, ElementsAre(std::pair{false, false}, std::pair{true, true}, std::pair{true, false}));

    const auto& stock = board().getPoolCards();
    EXPECT_THAT(spriteOf(stock.back()).getPorktInfos(), testing::IsEmpty()) << "it gets its value when it is drawn";
    // From index 5 on the cards are fanned 15 apart: index 28 lies at 690 + 23 * 15 = 1035. The
    // front card shares 690 with index 5.
    EXPECT_NEAR(spriteOf(stock.back()).x(), 1035, 0.1);
    EXPECT_NEAR(spriteOf(stock[6]).x(), 705, 0.1);
    EXPECT_NEAR(spriteOf(stock[5]).x(), 690, 0.1);
    EXPECT_NEAR(spriteOf(stock.front()).x(), 690, 0.1);
}

TEST_F(LevelStart, CardsThatMakeNoSenseAreLeftOutWithTheirLinks)
{
    play({{1, "H9"},
          {.id = 2, .type = CardType::FreeLottery, .on = "1"},
          {.id = 3, .title = ",", .type = CardType::Remove, .on = "1"},
          {.id = 4, .title = "S2", .on = "1"},
          {4, "S8"}});
    EXPECT_THAT(idsOnBoard(), ElementsAre(1, 4));
    // Winning needs card 1 to become free, so the links of cards 2 and 3 must have gone with them.
    EXPECT_EQ(run("autoplay")["result"], "won");
    EXPECT_EQ(level().getCurrentStepCount(), 0);
}

TEST_F(LevelStart, APathMakesRanksThatFollowEachOther)
{
    // Path a runs through cards 2, 1 and 3, path b through 2 and 4. Card 2 is fixed at 13, and
    // card 1 fixes its suit but leaves its rank to the path.
    play({{.id = 1, .title = "H", .path = "a2"},
          {.id = 2, .title = "S13", .path = "a1,b1"},
          {.id = 3, .path = "a3"},
          {.id = 4, .path = "b2"}});
    const auto rank = [](int id) { return card(id).getPorktInfos().front().m_nValue; };
    for (const auto& [id, next] : {std::pair{2, 1}, {1, 3}, {2, 4}})
        EXPECT_TRUE(MatchingRule::areNeighbours(rank(id), rank(next))) << id << " " << next;
    EXPECT_EQ(card(1).getPorktInfos().front().m_eColor, CARD_COLOR::Heart);
}

TEST_F(LevelStart, TheBalanceModeWeighsHalfTheCardsOnEachSide)
{
    mode = GAME_MODE::Libra;
    play({{1, "H9"}, {2, "H8"}, {3, "H7"}, {4, "H6"}, {5, "H5"}, {6, "H4"}, {7, "R", CardType::Remove}});
    const std::string before = describeBoard();
    stackStock(10);
    tapStock();
    tapCard(1);
    EXPECT_THAT(describeBoard(), testing::ContainsRegex("tilt -?1 "));
    undo();
    undo();
    EXPECT_EQ(describeBoard(), before);
    // Card 7 takes the red cards from both sides at once, and the three on each side cancel out.
    tapCard(7);
    EXPECT_THAT(describeBoard(), testing::HasSubstr("tilt 0 "));
}

TEST_F(LevelStart, BoostersGoUnderTheLayoutAndIntoTheStock)
{
    level().setIsAddWildCardInInit(true);
    level().setIsAddVolcanicCardInInit(true);
    level().setIsAddWildColorCardInInit(true);
    play({{1, "H5"}, {.id = 2, .title = "S2", .on = "1"}}, 4);

    ASSERT_THAT(idsOnBoard(), ElementsAre(1, 2, 12, 23));
    for (const int id : {12, 23}) {
        const auto& uppers = board().getCardInfos().at(id)->getUpCards();
        ASSERT_EQ(uppers.size(), 1u);
        EXPECT_LT(card(id).z(), spriteOf(*uppers.begin()).z());
        EXPECT_FALSE(card(id).getBackIsVisible());
    }
    EXPECT_EQ(countInStock(CardType::Remove), 1);
    EXPECT_EQ(countInStock(CardType::WildColor), 2);
    EXPECT_EQ(typeOf(board().getPoolCards().front()), CardType::Ordinary);
    EXPECT_EQ(typeOf(board().getPoolCards().back()), CardType::Ordinary);

    while (countInStock(CardType::Remove) > 0)
        tapStock();
    EXPECT_THAT(idsOnBoard(), testing::Not(testing::Contains(2)));
}

TEST_F(LevelStart, TheDollarCardOfLevelFiftyAvoidsWhatTheMagnetTookAndAPetComesAlong)
{
    advanceTo(player(), stageNumber = 50);
    level().setIsAddRemoveCardInInit(true);
    play({{1, "H5"}, {.id = 2, .title = "S2", .on = "1"}, {3, "C3"}, {4, "S4"}, {5, "C5"}, {6, "S6"}});
    // The magnet takes cards 2 to 6 before play begins, which frees card 1 and leaves it as the
    // one card to hide the dollar card under. That is no move, so no undo is offered.
    EXPECT_THAT(idsOnBoard(), ElementsAre(1, 16));
    EXPECT_EQ(card(16).getCardType(), CardType::DollarReward);
    EXPECT_FALSE(card(1).getBackIsVisible());
    EXPECT_FALSE(locate("Button_Reverse").isShown());
    EXPECT_THAT(takeSounds(), testing::Contains(Sound::PetArrives));
}

TEST_F(LevelStart, ABoosterSlippedOverOneThatIsStillLandingStaysUnderItsCover)
{
    advanceTo(player(), stageNumber = 50);
    level().setIsAddWildCardInInit(true);
    play({{1, "H5"}});
    ASSERT_THAT(idsOnBoard(), ElementsAre(1, 11, 22, 32));
    for (const int id : {11, 22, 32})
        EXPECT_LT(card(id).z(), card(1).z()) << id;
}

TEST_F(LevelStart, BoostersWithNowhereToGoAreSkipped)
{
    advanceTo(player(), stageNumber = 50);
    level().setIsAddVolcanicCardInInit(true);
    level().setIsAddWildColorCardInInit(true);
    level().setIsAddRemoveCardInInit(true);
    // With no stock, the boosters meant for it have no place, and the level must still be
    // winnable.
    play({{1, "H5"}}, 0);
    EXPECT_EQ(stockSize(), 0);
    EXPECT_EQ(run("autoplay")["result"], "won");
}

} // namespace
