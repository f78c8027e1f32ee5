#pragma once

/// The kinds of change that an undo can take back.
enum class RecordType
{
    ToWaste = 0,
    TurnedUp = 1,
    TurnStep = 2,   ///< A card and its decorations counted a turn.
    GavePayout = 3, ///< A give card paid cards into the stock.
    Removed = 4,    ///< An effect took a card from the board, the waste or the stock.
    Decoration = 5, ///< The decoration that the text names was used.
    LockSlot = 6,
    LockRemoved = 7, ///< An opened lock, or a card that it lay on, left.
    Scrolled = 8,
    Combo = 9,   ///< Written and read by the HUD.
    Bought = 10, ///< The card of the prop that the text names appeared.
    Hidden = 11,
    Balance = 12, ///< Written and read by the HUD.
    GemGiven = 13,
    RewardCoins = 14, ///< A dollar reward card paid the coins in the text.
};

/// Where the card of a record was before the change.
enum class CardInfoSrc
{
    Board = 0,
    Waste = 1,
    Stock = 2,
    Bought = 3,
};
