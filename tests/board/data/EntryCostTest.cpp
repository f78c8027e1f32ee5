/*
 * Checks the entry cost at single levels, some on either side of a step: 500 at level 5, 1000 at
 * level 6.
 */
#include "board/data/EntryCost.h"

#include <gmock/gmock.h>

TEST(EntryCost, RisesInBands)
{
    const std::pair<int, int> cases[] = {{0, 500},    {5, 500},    {6, 1000},   {30, 1500},  {31, 2000},  {70, 2500},
                                         {200, 3000}, {450, 3500}, {451, 4000}, {700, 4000}, {701, 4500}, {3450, 9500}};
    for (const auto& [level, cost] : cases)
        EXPECT_EQ(entryCostOfLevel(level), cost) << level;
}
