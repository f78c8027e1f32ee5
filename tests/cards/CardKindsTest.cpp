/*
 * Each kind of card is laid on a test table and judged by the pictures and texts it shows, by its
 * values and by the points its moves return. Timed changes are checked shortly before and after
 * they are due, because values may change at once while the picture follows later. Several tests
 * also undo a change, both after it has finished and while it is still running.
 */
#include "board/data/CommonData.h"
#include "cards/CardTable.h"
#include "cards/kinds/GeneralPorkSprite.h"
#include "cards/lottery/FreeLotteryPorkSprite.h"
#include "cards/lottery/LotteryPorkSprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "framework/widgets/NumberScroller.h"

#include <algorithm>

using namespace engine;
using CardKindsTest = CardTable;

TEST_F(CardKindsTest, EachKindShowsWhatItsTitleSays)
{
    // The frames listed must be there, but others may be too. A wild card titled with one value
    // also shows the next rank in the other suit of its colour, so "H9" gives 9 and 10. In the
    // lock title "W3" makes no slot, which leaves three bubbles for four entries.
    const std::tuple<CardType, const char*, Names> cases[] = {
        {CardType::Ordinary, "D12", {"A_dipai.png", "A_12.png", "tvpe_4.png"}},
        {CardType::Ordinary, "S1", {"B_1.png", "tvpe_1.png"}},
        {CardType::Wild, "H9", {"A_9.png", "A_10.png", "tvpe_2.png", "tvpe_4.png"}},
        {CardType::Wild, "S9,D4", {"B_9.png", "A_4.png", "tvpe_1.png", "tvpe_2.png"}},
        {CardType::WildColor, "", {"play_poker_gold.png"}},
        {CardType::WildColor, "H", {"poker_red.png", "poker_big_2.png"}},
        {CardType::WildColor, "B", {"poker_black.png"}},
        {CardType::WildColor, "C,H", {"play_poker_gold.png", "tvpe_2.png", "tvpe_3.png"}},
        {CardType::Give, "", {"poker_purple.png", "l_0.png", "lucky0000.png"}},
        {CardType::Groundhog, "x", {"poker_bone.png"}},
        {CardType::Hammer, "", {"poker_dog.png"}},
        {CardType::Lock, "C,5,W3,B", {"bubble_3.png", "bubble_c_3.png", "bubble_a_5.png", "bubble_c_6.png"}},
        {CardType::Overcast, "1", {"cloud_1.png"}},
        {CardType::Overcast, "", {"cloud_2.png"}},
        {CardType::Remove, "", {"play_poker_shell.png"}},
        {CardType::Remove, "R", {"poker_red.png", "magnet_1.png"}},
        {CardType::Remove, "B", {"poker_purple.png", "magnet_2.png"}},
        {CardType::Remove, "7,S", {"poker_purple.png", "poker_big_1.png"}},
        {CardType::ScrollMarker, "0", {"banner_12.png"}},
        {CardType::ScrollMarker, "3", {"arrow_01.png"}},
        {CardType::DollarReward, "", {"Reward_brand.png"}},
        {CardType::FreeLottery, "", {"poker_front.png", "poker_gold.png"}},
    };
    for (const auto& [type, title, frames] : cases) {
        CardSprite& card = lay(type, title);
        // A duration of zero turns the card at once, so no waiting is needed.
        card.hideBackSprite(0);
        for (const std::string& frame : frames)
            EXPECT_TRUE(shows(card, frame)) << "title \"" << title << "\" lacks " << frame;
    }
}

TEST_F(CardKindsTest, ARankWithoutAPictureKeepsItsValue)
{
    // A rank that cannot be read gives a card with rank 0 rather than no card.
    EXPECT_EQ(lay(CardType::Ordinary, "Hx").getPorktInfos(), valuesOf({"{0-16-0-0}"}));
    EXPECT_EQ(lay(CardType::Ordinary, "53").getPorktInfos().front().m_nValue, Rank::LowJoker);
    EXPECT_EQ(lay(CardType::Wild, "K").getPorktInfos().size(), 2u);
    EXPECT_EQ(lay(CardType::Lock, "K,53").getPorktInfos().size(), 2u);
}

TEST_F(CardKindsTest, ABlankCardCanBecomeAnyCardOfTheDeck)
{
    CardSprite* card = CardSprite::create();
    // One card goes through all the numbers. Each change must replace the face, so the 13 of the
    // last number shows and the 12 before it is gone.
    for (int number = 1; number <= CardCodes::DeckSize; ++number)
        card->changleCardValue(number);
    EXPECT_TRUE(shows(*card, "B_13.png"));
    EXPECT_FALSE(shows(*card, "B_12.png"));
}

TEST_F(CardKindsTest, TheFaceFollowsOnlyTheLatestChangeOfRank)
{
    auto& card = static_cast<GeneralPorkSprite&>(lay(CardType::Ordinary, "D13"));
    card.addCardValue(1, 0.5f);
    // The value changes at once and wraps from 13 to 1; only the face waits for the half second.
    EXPECT_EQ(card.getPorktInfos(), valuesOf({"{0-32-1-14}"}));
    wait(0.2f);
    card.addCardValue(1, 0.5f);
    // Now 0.6 seconds in, the first change would have shown its face at 0.5, but the second one
    // cancelled that. The 2 appears at 0.7, half a second after the second call.
    wait(0.4f);
    EXPECT_TRUE(shows(card, "A_13.png"));
    wait(0.2f);
    EXPECT_TRUE(shows(card, "A_2.png"));
}

TEST_F(CardKindsTest, TheBoardFindsAGiveCardsCountAndDieByName)
{
    const CardSprite& three = lay(CardType::Give, "3");
    EXPECT_EQ(textsOn(three), Names{"83"});
    // The label and the die are looked up by name, so every variant of the card must give them
    // these names.
    EXPECT_EQ(three.childByName(CommonData::m_sGiveLabelName)->userText(), "83");

    // A title that is not a number gives a rolling counter and a die instead of a fixed text.
    const CardSprite& rolled = lay(CardType::Give, "abc");
    EXPECT_NE(dynamic_cast<tarv::NumberScroller*>(rolled.childByName(CommonData::m_sGiveLabelName)), nullptr);
    EXPECT_NE(rolled.childByName(CommonData::m_sDiceSpriteName), nullptr);
}

TEST_F(CardKindsTest, CloudsLieToEitherSideOfTheirPosition)
{
    // With title "1" the picture ends at the card's x position, and with a blank title it starts
    // there. Neither lies centred on it as a card would.
    EXPECT_EQ(lay(CardType::Overcast, "1").boundingBox().right(), 0);
    EXPECT_EQ(lay(CardType::Overcast, "").boundingBox().left(), 0);
    EXPECT_EQ(lay(CardType::Overcast, "").getCardSize(), Size{});
}

TEST_F(CardKindsTest, ALockLosesSlotsAndGetsThemBackInOrder)
{
    CardSprite& lock = lay(CardType::Lock, "H,5,R");
    lock.setPosition(600, 500);
    const CardValues slots = lock.getPorktInfos();
    // A slot outside the range changes nothing and returns the lock's own position.
    EXPECT_EQ(lock.handle(3, 0), lock.position());
    EXPECT_EQ(lock.handle(-1, 0), lock.position());

    EXPECT_EQ(lock.handle(1, 0.5f), lock.position()) << "the middle bubble is at the lock's centre";
    // The slot's bubble stays for the half second that handle was given, and only then does the
    // lock shrink to two.
    wait(0.4f);
    EXPECT_TRUE(shows(lock, "bubble_a_5.png"));
    wait(0.2f);
    EXPECT_FALSE(shows(lock, "bubble_a_5.png"));
    EXPECT_TRUE(shows(lock, "bubble_2.png"));

    // The remaining slots are renumbered after each loss: "R" is now 1 and "H" is 0. Going from
    // the back keeps the second index valid.
    for (const int slot : {1, 0}) {
        lock.handle(slot, 0);
        wait(0.1f);
    }
    EXPECT_TRUE(shows(lock, "bubble_1.png"));
    EXPECT_EQ(lock.childCount(), 0u);

    // Three slots were lost, so the fourth call has nothing to give back and must do no harm. The
    // slots return to their old order, not to the end of the list.
    for (int undo = 0; undo < 4; ++undo)
        lock.reverseHandle();
    EXPECT_EQ(lock.getPorktInfos(), slots);
    EXPECT_TRUE(shows(lock, "bubble_3.png"));
}

TEST_F(CardKindsTest, ATortoiseShowsTheGemsItHas)
{
    const auto gemsOn = [](const Node& card) {
        return std::ranges::count_if(card.children(), [](Node* child) { return shows(*child, "gem_x.png"); });
    };
    // The title says how many gems are missing out of seven: blank shows all 7, and "3" shows 4.
    EXPECT_EQ(gemsOn(lay(CardType::Tortoise, "")), 7);

    CardSprite& tortoise = lay(CardType::Tortoise, "3");
    // Returns the place the gem flies to. The gem itself is shown only after the flight time, so
    // the count is still 4 at 0.4 seconds.
    EXPECT_EQ(tortoise.handle(0, 0.5f), Vec2(77, 89));
    wait(0.4f);
    EXPECT_EQ(gemsOn(tortoise), 4);
    wait(0.2f);
    EXPECT_EQ(gemsOn(tortoise), 5);

    tortoise.handle(0, 0.5f);
    tortoise.reverseHandle();
    wait(1);
    EXPECT_EQ(gemsOn(tortoise), 5) << "a gem undone in flight never arrives";
    // Only the gem that arrived was heard; the one undone in flight stays silent.
    EXPECT_EQ(takeSounds(), std::vector{Sound::TortoiseGem});
    tortoise.reverseHandle();
    EXPECT_EQ(gemsOn(tortoise), 4);

    CardSprite& hungry = lay(CardType::Tortoise, "8");
    // Eight gems are missing but there are only seven places, so the first gem gets no place and
    // just the second one becomes visible.
    EXPECT_EQ(hungry.handle(0, 0), Vec2());
    EXPECT_EQ(hungry.handle(0, 0), Vec2(97, 168));
    wait(0.1f);
    EXPECT_EQ(gemsOn(hungry), 1);
}

TEST_F(CardKindsTest, OnlyThePickedLotteryCardLightsUp)
{
    FreeLotteryPorkSprite* card = FreeLotteryPorkSprite::create();
    card->initRewardCoins(80);
    // The second amount replaces the first instead of adding another text.
    card->initRewardCoins(1500);
    EXPECT_EQ(textsOn(*card), Names{"1,500"});

    // The light needs both a picked card and an open face; turning the card back puts it out
    // again.
    for (const bool picked : {false, true}) {
        card->setIsPlayLight(picked);
        card->hideBackSprite(0);
        EXPECT_EQ(shows(*card, "light.png"), picked);
        card->showBackSprite(0);
        EXPECT_FALSE(shows(*card, "light.png"));
    }
}

TEST_F(CardKindsTest, ThePickedLotteryCardsLightShinesOverItsAmountAndUnderItsCoins)
{
    FreeLotteryPorkSprite* card = FreeLotteryPorkSprite::create();
    card->initRewardCoins(1500);
    std::vector<std::string> drawn;
    // Later children are drawn over earlier ones, so the order of the children is the order of the
    // layers.
    for (const Node* child : card->children()) {
        for (const char* frame : {"light.png", "poker_gold.png", "poker_reverse.png"}) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(child);
                sprite && sprite->frame() == spriteFrames().frame(frame))
                drawn.emplace_back(frame);
        }
        if (dynamic_cast<const Text*>(child))
            drawn.emplace_back("1,500");
    }
    EXPECT_THAT(drawn, testing::ElementsAre("1,500", "light.png", "poker_gold.png", "poker_reverse.png"));
}

TEST_F(CardKindsTest, FlipLotteryCardsShowTheirPrize)
{
    // Each kind of prize writes its count in its own way, coins with a thousands separator, and an
    // empty prize has no text at all.
    const std::tuple<LotteryRewardType, int, const char*, Names> cases[] = {
        {LotteryRewardType::Empty, 0, "poker_firecracker.png", {}},
        {LotteryRewardType::Life, 2, "pack_free.png", {"x2"}},
        {LotteryRewardType::Coins, 12000, "poker_gold.png", {"12,000"}},
        {LotteryRewardType::WildCard, 1, "pack_poker_gold_small.png", {"+1"}},
    };
    for (const auto& [type, count, frame, texts] : cases) {
        LotteryPorkSprite* card = LotteryPorkSprite::create();
        card->initLotterySprite(type, count);
        EXPECT_TRUE(card->getBackIsVisible());
        EXPECT_TRUE(shows(*card, frame)) << frame;
        EXPECT_EQ(textsOn(*card), texts);
    }
}
