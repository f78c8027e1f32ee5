#include "engine/scene/View.h"
#include "support/BoardTest.h"

using namespace engine;

namespace {

/// Every kind of card and every decoration that a level file can hold, on one board: the pictures to judge the cards
/// by, face up and face down.
class EveryKind : public BoardTest
{
protected:
    static constexpr int kColumns = 11;
    static constexpr float kColumnWidth = 170;
    /// Face-down cards turn up as soon as nothing lies on them, so each has a plain card over its lower half.
    static constexpr int kCoverIds = 100;

    static TestCards cards(bool open)
    {
        using enum CardType;
        TestCards cards = {
            {.title = "H7"},
            {.title = "S9,D4", .type = Wild},
            {.title = "H", .type = WildColor},
            {.title = "3", .type = Give},
            {.title = "R", .type = Remove},
            {.title = "", .type = Remove},
            {.title = "x", .type = Groundhog},
            {.title = "", .type = Hammer},
            {.title = "C,5,W3", .type = Lock},
            {.title = "1", .type = Overcast},
            {.title = "2", .type = Tortoise},
            {.title = "", .type = DollarReward},
            {.title = "D5", .extras = kValueUp},
            {.title = "S6", .extras = kVine},
            {.title = "C8", .extras = kButterfly},
            {.title = "H9", .extras = kCurtain},
            {.title = "D10", .extras = kRedCurtain},
            {.title = "S11", .extras = kGem},
            {.title = "C12", .extras = kLightning},
            {.title = "H13", .bomb = 5},
            {.title = "D1", .bonus = 50},
        };
        for (std::size_t index = 0; index < cards.size(); ++index) {
            cards[index].id = static_cast<int>(index) + 1;
            cards[index].open = open;
        }
        return open ? cards : covered(cards);
    }

    static TestCards covered(TestCards cards)
    {
        const std::size_t count = cards.size();
        for (std::size_t index = 0; index < count; ++index) {
            const auto column = static_cast<float>(index % kColumns);
            const float bottom = index < kColumns ? 980 : 700;
            cards[index].place = Vec2(100 + kColumnWidth * column, bottom);
            cards.push_back({.id = kCoverIds + cards[index].id,
                             .title = "S2",
                             .on = std::to_string(cards[index].id),
                             .open = true,
                             .place = Vec2(100 + kColumnWidth * column, bottom - 120)});
        }
        return cards;
    }

    /// Each card is dealt, on screen, and shows the side it was dealt with.
    void expectAllShown(const TestCards& dealt) const
    {
        const Rect frame{{}, view().frameSize()};
        for (const TestCard& each : dealt) {
            SCOPED_TRACE(each.id);
            const CardSprite& sprite = card(each.id);
            EXPECT_TRUE(sprite.isShown());
            EXPECT_TRUE(frame.contains(centerPixel(sprite)));
            if (each.type == CardType::Ordinary && each.id < kCoverIds) {
                EXPECT_EQ(sprite.getBackIsVisible(), !each.open);
            }
        }
    }
};

TEST_F(EveryKind, IsDealtOnScreenFaceUpAndFaceDown)
{
    for (const bool open : {true, false}) {
        const TestCards dealt = cards(open);
        play(dealt);
        expectAllShown(dealt);
        keepShot(open ? "every-kind-face-up" : "every-kind-face-down");
    }
}

} // namespace
