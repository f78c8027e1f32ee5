/*
 * Plays turns, undos and uses of card decorations and checks the state, pictures, messages and
 * sounds that follow. autoLoopHandler plays a turn on the card and reverseLoopHandler takes one
 * back; handComponent uses up a single decoration and reverseComponent brings it back. The forward
 * calls take a delay in seconds, so pictures are often checked after a wait. The layer starts
 * empty, so its child count shows whether an effect has cleared itself away.
 */
#include "board/data/CommonData.h"
#include "board/data/GamePlayData.h"
#include "cards/CardTable.h"
#include "cards/decorations/CardMessageData.h"
#include "cards/decorations/StarComponent.h"
#include "engine/base/Notifications.h"
#include "progress/player/UserData.h"

using namespace engine;
using DecorationsTest = CardTable;

TEST_F(DecorationsTest, CodesTakeTheirParametersInOrder)
{
    const auto namesOn = [](const CardSprite& card) {
        Names names;
        for (const CardComponent* component : card.getAllComponents())
            names.push_back(component->getName());
        return names;
    };
    // Nine codes give eight components, as 9 adds none. Curtains and lightnings draw on the
    // parameters from left to right: code 5 gets 1, the first 8 gets 3, and nothing is left for 6
    // and the last 8, which shows 5.
    const CardSprite& ordinary = layDecorated("H5", "1,9,3,4,5,8,7,6,8", "1,3");
    EXPECT_EQ(namesOn(ordinary), (Names{"ValueAdd", "Rattan", "Bird", "CurtainRandom", "Lightning", "Gemstone",
                                        "CurtainRandom", "Lightning"}));
    EXPECT_EQ(textsOn(ordinary), (Names{"3", "5"}));
    EXPECT_FALSE(ordinary.getIsCanToClick()) << "the curtain without a parameter starts closed";

    for (const CardType type : {CardType::Wild, CardType::WildColor}) {
        CardSprite& wild = lay(type, "");
        // Codes 1, 2 and 6 leave no component on these two types, but 6 still uses up the 0, so
        // code 5 gets the 1 and starts open.
        wild.initExterValues("1,2,6,5", "0,1");
        EXPECT_EQ(namesOn(wild), Names{"CurtainRandom"});
        EXPECT_TRUE(wild.getIsCanToClick()) << "the ignored red curtain takes the first parameter";
    }
}

TEST_F(DecorationsTest, ABombCountsDownAndGoesOff)
{
    std::vector<int> waits;
    notifications().observe(layer, CommonData::m_sMessageBomb,
                            [&](void* wait) { waits.push_back(*static_cast<int*>(wait)); });
    CardSprite& card = layDecorated("H5", "");
    card.initBombMove(2);

    card.autoLoopHandler(0.4f);
    EXPECT_EQ(textsOn(card), Names{"2"});
    wait(0.5f);
    EXPECT_EQ(textsOn(card), Names{"1"});
    EXPECT_TRUE(waits.empty());

    card.autoLoopHandler(1);
    // The last turn announces the blast and drops the component before any time passes; the flames
    // appear on the layer later and have to be gone in the end, leaving the card alone there.
    EXPECT_EQ(waits, std::vector{3});
    EXPECT_FALSE(card.getIsHavaComponent(CommonData::m_sComponentNameBomb));
    EXPECT_FALSE(shows(card, "bomb_0.png"));
    wait(2.6f);
    EXPECT_TRUE(shows(*layer, "huoguang_6.png"));
    wait(0.5f);
    EXPECT_EQ(layer->childCount(), 1u);
    EXPECT_EQ(takeSounds(), (std::vector{Sound::BombTick, Sound::BombTick, Sound::BombExplodes}));
}

TEST_F(DecorationsTest, UndoWindsABombBackAndTakingItsCardStopsIt)
{
    CardSprite& card = layDecorated("H5", "");
    card.initBombMove(3);
    card.autoLoopHandler(0.4f);
    card.reverseLoopHandler();
    // This is one undo more than there were turns. The count must stop at its starting 3, and the
    // label change still pending from the turn must not come through.
    card.reverseLoopHandler();
    wait(1);
    EXPECT_EQ(textsOn(card), Names{"3"});

    card.autoLoopHandler(0);
    CardComponent& bomb = *card.getComponent(CommonData::m_sComponentNameBomb);
    bomb.handComponent(0.2f);
    EXPECT_EQ(layer->childCount(), 2u) << "a copy stays behind to fade";
    // A bomb that still counted would run out here, since it has 2 turns left. Neither these turns
    // nor the undo may reach it while it is used up, so it comes back with its 2.
    for (int turn = 0; turn < 3; ++turn)
        card.autoLoopHandler(0);
    card.reverseLoopHandler();
    wait(1);
    EXPECT_EQ(layer->childCount(), 1u);
    bomb.reverseComponent();
    EXPECT_EQ(textsOn(card), Names{"2"});
}

TEST_F(DecorationsTest, LightningStrikesHarderFromTheSecondTimeUnlessUndone)
{
    CardSprite& card = layDecorated("H5", "8", "2");
    std::string levels;
    notifications().observe(layer, CommonData::m_sMessageLightning, [&](void* payload) {
        const auto& strike = *static_cast<CardMessageData*>(payload);
        EXPECT_EQ(strike.m_pCard, &card);
        EXPECT_EQ(strike.m_fDelay, 0.5f);
        levels += std::to_string(strike.m_nLevel);
    });

    // The count starts at 2, so the second turn strikes at level 1 and the undo puts the count
    // back to 1. Of the five turns that follow, the first, third and fifth strike, at levels 1, 2
    // and 2, which makes 1122.
    card.autoLoopHandler(0.5f);
    card.autoLoopHandler(0.5f);
    card.reverseLoopHandler();
    wait(1);
    EXPECT_EQ(textsOn(card), Names{"1"});
    for (int turn = 0; turn < 5; ++turn)
        card.autoLoopHandler(0.5f);
    EXPECT_EQ(levels, "1122");
    wait(1);
    EXPECT_EQ(textsOn(card), Names{"2"});
}

TEST_F(DecorationsTest, CurtainsCloseEveryThirdTurnForwardsAndBackwards)
{
    for (const auto& [code, colour] : {std::pair{"5", "blue"}, std::pair{"6", "red"}}) {
        CardSprite& card = layDecorated("H5", code, "1");
        const auto expectTurn = [&, prefix = std::string(colour)](int turn) {
            const bool closed = turn % 3 == 2;
            EXPECT_EQ(card.getIsCanToClick(), !closed) << prefix << turn;
            EXPECT_EQ(card.getIsNextCanToClick(), turn % 3 != 1) << prefix << turn;
            // Whether the card can be clicked changes with the call itself; the picture needs the
            // delay of 0.8 seconds first.
            wait(0.9f);
            EXPECT_TRUE(shows(card, prefix + (closed ? "x_15.png" : "x_1.png"))) << prefix << turn;
        };
        for (int turn = 1; turn <= 4; ++turn) {
            card.autoLoopHandler(0.8f);
            expectTurn(turn);
        }
        for (int turn = 3; turn >= 0; --turn) {
            card.reverseLoopHandler();
            expectTurn(turn);
        }
        // Forwards the curtain closes at turn 2 and opens at 3; backwards it closes at 2 and opens
        // at 1, which makes four moves.
        EXPECT_EQ(takeSounds(), std::vector(4, Sound::CardCurtain)) << "silent unless it moves";
    }
}

TEST_F(DecorationsTest, ValueArrowsStepTheRankAsAnnounced)
{
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"H13", "1", 1, "arrow_red_above_1.png"},
        {"S1", "2", 13, "arrow_black_down_1.png"},
    };
    for (const auto& [title, code, next, frame] : cases) {
        CardSprite& card = layDecorated(title, code);
        EXPECT_TRUE(shows(*card.childByName(CommonData::m_sAddValueSpriteName), frame));
        EXPECT_EQ(card.getNextLoopCardValue(), std::vector{next});
        card.autoLoopHandler(0);
        EXPECT_EQ(card.getPorktInfos().front().m_nValue, next);
    }
}

TEST_F(DecorationsTest, UndoRestoresACardWithArrowAndRedCurtainExactly)
{
    for (const char* codes : {"1,6", "6,2", "6"}) {
        CardSprite& card = layDecorated("H13", codes, "1");
        std::vector<CardValues> history;
        std::set<CARD_COLOR> suits;
        // In the third row the curtain alone has to bring all four suits, so there must be enough
        // turns: its cycle of three comes round 100 times in 300.
        for (int turn = 0; turn < 300; ++turn) {
            // Values are saved before the turn, so the last entry is what the next undo must give
            // back.
            suits.insert(history.emplace_back(card.getPorktInfos()).front().m_eColor);
            card.autoLoopHandler(0);
        }
        EXPECT_EQ(suits.size(), 4u);
        for (; !history.empty(); history.pop_back()) {
            card.reverseLoopHandler();
            ASSERT_EQ(card.getPorktInfos(), history.back()) << codes << " at turn " << history.size();
        }
        wait(0.1f);
        EXPECT_TRUE(shows(card, "A_13.png"));
    }
}

TEST_F(DecorationsTest, WhichDecorationsShowOnACardTurnedFaceDownAgain)
{
    const std::pair<const char*, bool> cases[] = {{"3", false}, {"4", true},  {"5", false},
                                                  {"6", true},  {"7", false}, {"8", true}};
    for (const auto& [code, staysVisible] : cases) {
        CardSprite& card = lay(CardType::Ordinary, "H5");
        card.initExterValues(code, "");
        const Node& picture = *card.getAllComponents().front()->getPicture();
        EXPECT_FALSE(picture.isVisible()) << code;
        card.hideBackSprite(0);
        wait(0.3f);
        EXPECT_TRUE(picture.isVisible() && picture.opacity() == 255) << code;
        card.showBackSprite(0);
        EXPECT_EQ(picture.isVisible(), staysVisible) << code;
    }
}

TEST_F(DecorationsTest, UsedUpMarkersStayAwayUntilTheUndo)
{
    CardSprite& card = layDecorated("H5", "3,4,7");
    card.addComponent(CommonData::m_sComponentNameStar, makeComponent<StarComponent>(BUFFER_TYPE::Right));
    EXPECT_TRUE(shows(card, "droplets1.png"));

    for (CardComponent* marker : card.getAllComponents()) {
        SCOPED_TRACE(marker->getName());
        marker->handComponent(0.4f);
        EXPECT_EQ(card.getComponent(marker->getName()), nullptr);
        EXPECT_EQ(card.getComponent(marker->getName(), true), marker);
        wait(0.5f);
        marker->showComponent();
        marker->hideBackCardBg();
        EXPECT_FALSE(marker->getPicture()->isVisible());

        marker->reverseComponent();
        wait(0.5f);
        EXPECT_TRUE(marker->getPicture()->isVisible());

        marker->handComponent(1);
        marker->reverseComponent();
        // The wait outlasts the delay of 1 second, so a use that the undo failed to cancel would
        // hide the picture by now.
        wait(1.5f);
        EXPECT_TRUE(marker->getPicture()->isVisible()) << "an undo overtakes a use that is still waiting";
    }
    EXPECT_EQ(layer->childCount(), 1u) << "the vine's leaves are gone";
    // The vine is used twice, but the second use is undone before its delay is over, so one burst
    // is heard.
    EXPECT_EQ(takeSounds(), std::vector{Sound::VineBurst});
}

TEST_F(DecorationsTest, ACoinBonusPaysAndItsUndoTakesTheCoinsBack)
{
    const auto before = player().getCurrentCoin();
    CardSprite& card = layDecorated("H5", "");
    card.initBonusCoins(30);
    CardComponent& bonus = *card.getComponent(CommonData::m_sComponentNameBonus);

    bonus.handComponent(0);
    EXPECT_EQ(player().getCurrentCoin(), before + 30);
    EXPECT_EQ(GamePlayData::getInstance()->getClumCoinInLevel(), 30);
    EXPECT_FALSE(shows(card, "Gold frame.png"));
    // The undo must take the 30 coins out of both sums, the player's own and the level's.
    bonus.reverseComponent();
    EXPECT_EQ(player().getCurrentCoin(), before);
    EXPECT_EQ(GamePlayData::getInstance()->getClumCoinInLevel(), 0);
    EXPECT_TRUE(shows(card, "Gold frame.png"));
}
