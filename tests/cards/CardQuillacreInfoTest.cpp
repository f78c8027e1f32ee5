/*
 * Checks that links between covering and covered cards stay the same from both ends, and that sets
 * of cards have an order that does not depend on memory.
 */
#include "cards/records/CardQuillacreInfo.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CardQuillacreInfo, LinksGoBothWaysAndLeaveTogether)
{
    CardQuillacreInfo top(CardInfoFromCreateType::Dealt);
    CardQuillacreInfo middle(CardInfoFromCreateType::Dealt);
    CardQuillacreInfo bottom(CardInfoFromCreateType::Dealt);
    middle.addUpCard(&top);
    // This repeats the link above from the other end and must not add it twice. Null cards are
    // ignored.
    top.addDownCard(&middle);
    middle.addDownCard(&bottom);
    bottom.addUpCard(&top);
    middle.addUpCard(nullptr);
    middle.removeDownCard(nullptr);
    EXPECT_THAT(top.getDownCards(), ElementsAre(&middle, &bottom));
    EXPECT_THAT(middle.getUpCards(), ElementsAre(&top));

    middle.removeAllLinkCard();
    EXPECT_THAT(middle.getUpCards(), IsEmpty());
    EXPECT_THAT(middle.getDownCards(), IsEmpty());
    // The other ends have to forget the card as well, or top would still count middle among the
    // cards below it.
    EXPECT_THAT(top.getDownCards(), ElementsAre(&bottom));
    EXPECT_THAT(bottom.getUpCards(), ElementsAre(&top));
}

TEST(CardQuillacreInfo, SetsFollowAgeAndNotAddress)
{
    // The older card is put into the later array slot and so has the higher address. An order by
    // pointer would place the younger card first.
    std::optional<CardQuillacreInfo> cards[2];
    CardQuillacreInfo* older = &cards[1].emplace(CardInfoFromCreateType::Bought);
    CardQuillacreInfo* younger = &cards[0].emplace(CardInfoFromCreateType::Bought);
    EXPECT_THAT((CardInfoSet{younger, older}), ElementsAre(older, younger));
}
