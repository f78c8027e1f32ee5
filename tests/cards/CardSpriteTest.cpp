/*
 * Covers what all cards share: creation from numbers and titles, registration of kinds, turning,
 * queued actions, hit tests and the manager's update. Where time matters the stage is stepped by
 * hand or waited on, so the state in the middle of a turn or a queue can be seen. A step of zero
 * starts an action without moving it on.
 */
#include "cards/CardManager.h"
#include "cards/CardTable.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

using namespace engine;
using CardSpriteTest = CardTable;

TEST_F(CardSpriteTest, NumbersGiveOneValueOrABlankCard)
{
    EXPECT_EQ(CardSprite::create(CardType::Ordinary, 40)->getPorktInfos(), valuesOf({"{4-64-1-40}"}));
    EXPECT_EQ(CardSprite::create(CardType::Ordinary, 53)->getPorktInfos(), valuesOf({"{0-80-14-53}"}));
    // A number past the last joker gives a blank card, not null.
    EXPECT_TRUE(CardSprite::create(CardType::Ordinary, 54)->getPorktInfos().empty());
    EXPECT_TRUE(CardSprite::create()->getPorktInfos().empty());
}

TEST_F(CardSpriteTest, NoCardIsMadeFromWhatItsKindCannotShow)
{
    // Here the result is null: the type has no registration, or the title leaves no usable value.
    // One bad entry is enough to spoil a Remove title, as "5,W9" shows.
    const std::pair<CardType, const char*> cases[] = {
        {CardType{77}, "5"},     {CardType::Lock, ""},       {CardType::Lock, "W3"},
        {CardType::Remove, ","}, {CardType::Remove, "5,W9"},
    };
    for (const auto& [type, title] : cases)
        EXPECT_EQ(CardSprite::create(type, title), nullptr) << title;
    EXPECT_EQ(CardSprite::create(CardType::Wild, 5), nullptr);
    EXPECT_EQ(CardSprite::create(CardType::Tortoise, 0), nullptr);
}

TEST_F(CardSpriteTest, TheFirstRegistrationOfATypeStays)
{
    // The factory returns null, so the last line of the test would fail if this entry had replaced
    // the first one. Registering a known type again still reports success.
    static const CardSpriteInfo barren{CardType::Ordinary, [] { return nullptr; }};
    EXPECT_TRUE(CardSprite::RegsiterCardSpriteInfo(&barren));
    EXPECT_FALSE(CardSprite::RegsiterCardSpriteInfo(nullptr));
    EXPECT_NE(CardSprite::create(), nullptr);
}

TEST_F(CardSpriteTest, CardsAskTheMatchingRule)
{
    const CardSprite& five = lay(CardType::Ordinary, "H5");
    const CardSprite& magnet = lay(CardType::Remove, "R");
    EXPECT_TRUE(five.checkCradIsNear(&lay(CardType::Ordinary, "S6")));
    // The match is not symmetric: the magnet takes the five, but the five does not take the
    // magnet.
    EXPECT_TRUE(magnet.checkCradIsNear(&five));
    EXPECT_FALSE(five.checkCradIsNear(&magnet));
    EXPECT_FALSE(five.checkCradIsNear(nullptr));
}

TEST_F(CardSpriteTest, TurningSwapsSidesHalfWayInTheDirectionOfItsSign)
{
    for (const float direction : {1.0f, -1.0f}) {
        CardSprite& card = lay(CardType::Ordinary, "H5");
        card.setRotation(30);
        card.hideBackSprite(0.4f * direction);
        stage().step(0);
        // A quarter of the 0.4 seconds gives 45 degrees. At the half the sides swap and the angle
        // jumps from 90 to 270, so at 0.3 seconds it is 315 and the picture is not mirrored.
        stage().step(0.1f);
        EXPECT_TRUE(card.getBackIsVisible());
        EXPECT_NEAR(card.rotationY(), 45 * direction, 0.1);
        stage().step(0.2f);
        EXPECT_FALSE(card.getBackIsVisible());
        EXPECT_NEAR(card.rotationY(), 315 * direction, 0.1);
        stage().step(0.2f);
        EXPECT_EQ(card.rotationY(), 0);
        EXPECT_EQ(card.rotation(), 30);

        card.showBackSprite(0);
        EXPECT_TRUE(card.getBackIsVisible());
        // The back already shows, so nothing is left to turn and no action may start.
        card.showBackSprite(0.3f);
        EXPECT_EQ(card.actionCount(), 0u);
    }
}

TEST_F(CardSpriteTest, QueuedGroupsWaitForEachOtherAndForNothingElse)
{
    CardSprite& card = lay(CardType::Ordinary, "H5");
    std::string events;
    const auto noteAfter = [&events](float seconds, char event) {
        return sequence(delay(seconds), call([&events, event] { events += event; }));
    };
    Action* twice = noteAfter(0.1f, 'a');
    card.run(delay(10));
    // A group runs its actions together, and an action passed twice runs once, hence a single "a".
    // The null is skipped.
    card.addActions(noteAfter(0.5f, 'b'), twice, twice, nullptr);
    // The second group starts when the slowest action of the first has ended, at 0.5 seconds. The
    // long delay run outside the queue does not hold it up.
    card.addAction(noteAfter(0, 'c'));

    wait(0.4f);
    EXPECT_EQ(events, "a");
    EXPECT_EQ(card.getPlayActions().size(), 1u);
    wait(0.3f);
    EXPECT_EQ(events, "abc");
}

TEST_F(CardSpriteTest, OnlyTheTurnedRectangleIsHit)
{
    CardSprite& card = lay(CardType::Ordinary, "H5");
    card.setPosition(500, 400);
    card.setRotation(30);
    const auto [width, height] = card.getCardSize();
    // Points are given in the card's own space and turned into world points, just inside and just
    // outside its edges. The outer ones still lie within the upright box around the turned card,
    // so a plain box test would hit them.
    for (const Vec2 inside : {Vec2{2, 2}, Vec2{width - 2, height - 2}, Vec2{2, height - 2}})
        EXPECT_TRUE(card.getIsClickCardSprite(card.toWorld(inside)));
    for (const Vec2 outside : {Vec2{-3, height / 2}, Vec2{width / 2, height + 3}})
        EXPECT_FALSE(card.getIsClickCardSprite(card.toWorld(outside)));
}

TEST_F(CardSpriteTest, TheManagerDrivesItsCardsAndOutlivesThem)
{
    CardManager& manager = *CardManager::getInstance();
    Ref<CardSprite> card = manager.createCardSprite(CardType::Ordinary, "H5");
    card->addAction(delay(1));
    stage().step(0);
    // The manager's update is what starts the queued action, under the tag checked next.
    manager.updata(0);
    EXPECT_NE(card->actionByTag(CardSprite::g_nCardActionTag), nullptr);

    card = nullptr;
    // The test has let go of the card by now, and the manager must not reach for it in its next
    // update.
    manager.updata(0);
}
