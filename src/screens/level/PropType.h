#pragma once

/// The boosters that can be put into a level's deal.
enum class PropType
{
    WildCard = 0,
    VolcanicCard = 1,
    RemoveCard = 2,
    WildColorCard = 3,
};
