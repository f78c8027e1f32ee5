/*
 * Small hand-made layouts are played through taps, draws and help buttons, and then the waste,
 * board, score or purse is checked. The second argument of play sets how many cards the stock
 * holds. describeBoard puts the board into text, so comparing it before and after shows whether a
 * refused tap or an undo left a trace.
 */
#include "progress/player/UserData.h"
#include "support/BoardTest.h"

#include <json/value.h>

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Turn = BoardTest;

TEST_F(Turn, OnlyAnExposedNeighbourOfTheWasteIsPlayed)
{
    // Card 2 covers card 1, and the 4 does not fit yet. Neither of the first two taps may change
    // the board, and together they make a single refusal sound.
    play({{1, "H9"}, {.id = 2, .title = "S11", .on = "1"}, {3, "C4"}, {4, "H3,S12", CardType::Wild}});
    const std::string before = describeBoard();
    tapCard(1);
    tapCard(3);
    EXPECT_EQ(describeBoard(), before);
    EXPECT_THAT(takeSounds(), Contains(Sound::CardRefused).Times(1));

    tapCard(2);
    EXPECT_FALSE(card(1).getBackIsVisible());
    // The wild card goes onto the 11 as a 12 and then takes the 4 as a 3, so one card links two
    // distant ranks.
    tapCard(4);
    tapCard(3);
    EXPECT_THAT(idsOnBoard(), ElementsAre(1));
    EXPECT_EQ(level().getCurrentScore(), 100 + 150 + 200);
}

TEST_F(Turn, TheLowestIdTakesATapWhereCardsOverlap)
{
    play({{.id = 1, .title = "H9", .place = Vec2(900, 900)}, {.id = 2, .title = "S9", .place = Vec2(920, 900)}});
    // Both nines would fit. The press lands on the centre of card 2, which card 1 also covers
    // because it lies just 20 to the left, so the waste tells which card took it.
    press(card(2));
    EXPECT_EQ(wasteId(), 1);
}

TEST_F(Turn, ACardThatMatchesEverythingPlaysItselfInTheSameMove)
{
    play({{1, "C2"}, {.id = 2, .type = CardType::WildColor, .on = "1"}, {.id = 3, .title = "H9", .on = "2"}});
    const std::string before = describeBoard();
    // Taking card 3 uncovers card 2, which follows without a tap and uncovers card 1. One undo has
    // to take back both cards.
    tapCard(3);
    EXPECT_EQ(wasteId(), 2);
    EXPECT_FALSE(card(1).getBackIsVisible());
    undo();
    EXPECT_EQ(describeBoard(), before);
}

TEST_F(Turn, AWinPaysMoreForEachCardLeftInTheStock)
{
    play({{1, "H9"}}, 3);
    const long long before = player().getCurrentCoin();
    run("card 1");
    EXPECT_TRUE(board().getIsGameOver());
    wait(1.2f);
    // The three cards left in the stock pay 6, 7 and 8 coins; the other 2 do not depend on them.
    EXPECT_EQ(player().getCurrentCoin() - before, 2 + 6 + 7 + 8);
    until("UIGameWin");
}

TEST_F(Turn, AnEmptyStockOffersCardsAtARisingPriceOrForAVideo)
{
    play({{1, "H5"}}, 1);
    tapStock();
    EXPECT_EQ(level().getCurrentStepCount(), 1);
    const long long before = player().getCurrentCoin();
    pressAndSettle("Panel_GiveCard");
    EXPECT_EQ(stockSize(), 5);
    EXPECT_EQ(before - player().getCurrentCoin(), 1000);
    EXPECT_EQ(level().getBuyGiveCardCoins(), 1500);

    while (stockSize() > 0)
        tapStock();
    EXPECT_EQ(level().getCurrentStepCount(), 1);
    // The refusal comes first to show that it gives nothing and leaves the offer open. The
    // accepted video gives three cards and ends the offer.
    for (const auto& [answer, cards] : {std::pair{"no", 0}, {"yes", 3}}) {
        run(std::string("answer video ") + answer);
        pressAndSettle("Panel_GiveCardADS");
        wait(3);
        EXPECT_EQ(stockSize(), cards);
    }
    EXPECT_FALSE(level().getIsCanGiveWatchVedio());
}

TEST_F(Turn, TheLayoutScrollsToKeepCardsInReach)
{
    play({{.id = 1, .title = "H9", .place = Vec2(300, 900)},
          {.id = 2, .title = "H8", .place = Vec2(2300, 900)},
          {.id = 3, .title = "3", .type = CardType::ScrollMarker, .place = Vec2(300, 1150)},
          {.id = 4, .title = "0", .type = CardType::ScrollMarker, .place = Vec2(2600, 900)}});
    const std::string before = describeBoard();
    tapCard(1);
    // The end marker stands at 2674 on the screen and may come no nearer than the edge at 1998.
    // The layout therefore moves by 676, far less than card 2 is away from the arrow, and card 2
    // stops at 1698.
    EXPECT_NEAR(card(2).x(), 2374 - (2674 - 1998), 0.5);
    undo();
    EXPECT_EQ(describeBoard(), before);
    EXPECT_EQ(run("autoplay")["result"], "won");
}

TEST_F(Turn, PropsAreSpentAndCannotBeUndone)
{
    play({{1, "H2"}, {2, "S2"}, {3, "C2"}, {4, "D2"}, {5, "H4"}, {6, "S4"}, {7, "R", CardType::Lock}});
    tapStock();
    pressAndSettle("Button_GiveWild");
    EXPECT_EQ(player().getWildCount(), 0);
    EXPECT_FALSE(spriteOf(board().getShowCardInfo()).getBackIsVisible());
    undo();
    tapCard(6);
    EXPECT_EQ(wasteId(), 6);

    pressAndSettle("Button_GiveVolcanic");
    EXPECT_EQ(player().getVolcanicCount(), 0);
    undo();
    // Six cards were left and four burn, so a count of 1 means that the lock has gone too. Any
    // four of cards 1 to 5 include a red one for it, and their highest id is at least 4.
    EXPECT_EQ(idsOnBoard().size(), 1u);
    EXPECT_GE(wasteId(), 4) << "the rightmost of the four burnt cards ends on top";
}

TEST_F(Turn, EachKindOfHelpIsReportedWithItsPrice)
{
    play({{1, "H2"}, {2, "S2", CardType::Ordinary, "1"}}, 1);
    // The draw is undone and repeated so that the paid undo is reported and the stock is still
    // empty when cards are bought.
    tapStock();
    undo();
    tapStock();
    for (const char* help : {"Panel_GiveCard", "Button_GiveWild", "Button_GiveVolcanic"})
        pressAndSettle(help);

    std::erase_if(javaCalls, [](const std::string& call) { return call.find("use_Umeng") == std::string::npos; });
    EXPECT_THAT(javaCalls,
                ElementsAre(HasSubstr(R"("Tool_BackStep", 1, 125)"), HasSubstr(R"("Tool_Add5Cards", 1, 1000)"),
                            HasSubstr(R"("Tool_Wild", 1, 0)"), HasSubstr(R"("Tool_Tornado", 1, 0)")));
}

TEST_F(Turn, APropThatIsUsedUpLeadsToTheStoreAndTheBackKeyToTheSettings)
{
    // The player starts with one of each prop, so this leaves none and the buttons have to open
    // the store.
    player().addWildCount(-1);
    player().addVolcanicCount(-1);
    play({{1, "H2"}});
    const std::string before = describeBoard();
    for (const char* prop : {"Button_GiveWild", "Button_GiveVolcanic"}) {
        press(prop);
        until("UIShop", 2);
        back();
        until("GameQuillacre");
        wait(0.5f);
    }
    EXPECT_EQ(describeBoard(), before);
    back();
    until("UIGameSetting2", 2);
}

TEST_F(Turn, AutoplayTakesTheLongerRunAndBombsFirst)
{
    // Both the 11 and the 9 fit at first. Playing 9, 8, 7 clears three cards and strands the 11,
    // which the empty stock cannot help until cards are bought.
    play({{1, "H11"}, {2, "S9"}, {3, "C8"}, {4, "D7"}}, 0);
    EXPECT_EQ(run("autoplay")["result"], "stuck");
    EXPECT_THAT(idsOnBoard(), ElementsAre(1));
    EXPECT_EQ(run("autoplay buy")["result"], "won");

    // With a bomb of 1 the 11 cannot wait for the longer run, and the large stock lets autoplay
    // get back to the 9.
    play({{.id = 1, .title = "H11", .bomb = 1}, {2, "S9"}, {3, "C8"}, {4, "D7"}}, 30);
    EXPECT_EQ(run("autoplay")["result"], "won");
}

} // namespace
