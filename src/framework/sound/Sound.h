#pragma once

/// The sounds of the game. The numbers are the ids of the sound table, "text/music.txt".
enum class Sound
{
    None = -1,

    // Music
    MapMusic = 46, ///< Started again every 70 seconds rather than looped.
    BoardMusic = 48,
    SlotMachineMusic = 91,

    // Buttons, dialogs and the way between screens
    ButtonPress = 13,
    DialogClose = 73,
    DialogOpen = 74,
    CurtainClose = 76, ///< Foliage rustles in over the screen for a second and a half.
    CurtainOpen = 77,  ///< The foliage is swept away.
    PetsOpen = 3,      ///< The pet album opens: a friendly chirp.
    PopIn = 80,        ///< A soft pop: a store item appears, or a lottery card turns out empty.

    // Rewards
    GiftOpen = 1, ///< A wrapped gift rattles and bursts.
    LifeSpent = 4,
    Coins = 62, ///< A shower of coins.
    Lives = 63,
    Props = 66, ///< A shower of cards or boosters.
    Diamonds = 87,
    CounterTick = 109, ///< A counter runs up for most of a second.
    NewFarm = 64,      ///< A fanfare: the first level of a new farm is reached.
    NewStage = 65,     ///< A short jingle: the next level is unlocked.
    Harvest = 78,

    // Dealing and playing
    Deal = 27,       ///< Two seconds of cards being dealt.
    DealReveal = 28, ///< The free cards turn face up.
    CardFlip = 14,   ///< A card comes off the stock, or a lottery card is turned.
    CardRefused = 67,
    MissedMove = 10, ///< A gentle "uh-oh": the stock is tapped although a card fits.
    CardFly = 20,    ///< A whoosh: a bought or won card flies to its place.
    LayoutScroll = 30,
    StockPayout = 19, ///< A card left in the stock turns into coins.

    // Streaks and the score
    ComboFirst = 119, ///< Fourteen rising notes, one for each card of a streak.
    ComboLast = 132,
    CardPlayed = 132,     ///< The top note also accompanies a tapped card's flight, so it is soft.
    ComboCardReward = 17, ///< A card is awarded; also deals the cards of the free lottery.
    ComboCoinReward = 75,
    StarReached = 16,

    // Help and boosters
    GiveUpButtonIn = 70,   ///< The button slides in.
    BuyCardsButtonIn = 71, ///< The button slides in.
    BuyCards = 72,
    PropUsed = 8,
    WildCardFly = 136,
    BoosterArrives = 5, ///< A booster card sweeps to the middle of the screen before the level starts.
    PetArrives = 7,
    VolcanicRise = 40,  ///< A whirlwind gathers.
    VolcanicSweep = 41, ///< It throws one card off the board.

    // Special cards
    ColorWildPlayed = 42,
    GiveCardRise = 21,
    GiveCardFirst = 22, ///< Five rising notes, one for each card given.
    GiveCardLast = 26,
    DiceCardRise = 53,
    DiceRoll = 54,
    DiceTick = 37,
    DiceCardFirst = 55, ///< Six rising notes, one for each card given.
    DiceCardLast = 60,
    UnlockFly = 32, ///< The played card spins to a lock's bubble.
    UnlockHit = 33, ///< The bubble pops.
    LockOpens = 34, ///< The clouds over the locked cards clear.
    GroundhogAppears = 44,
    GroundhogHop = 45,
    HammerHit = 47,
    MagnetOpens = 51, ///< A deep swirl.
    MagnetPull = 52,  ///< One card is sucked in.
    TortoiseGem = 83, ///< A gem lights up on the shell.
    DollarCardArrives = 84,
    DollarCardPayout = 85,

    // Card decorations
    BombTick = 9,
    BombExplodes = 38,
    ValueStep = 31, ///< The ranks of the arrow cards move by one.
    VineBurst = 35,
    VineThrow = 39, ///< A whip: the waste's top card is thrown away.
    ButterflyFly = 49,
    ButterflyHit = 50,
    CardFall = 79, ///< The card that the butterfly hit drops off the screen.
    BonusCoins = 61,
    Lightning = 81,
    CardCurtain = 82, ///< A little cloth curtain is drawn.

    // The end of a level
    Win = 43,
    Lose = 18,
    WinStarFirst = 106, ///< Three rising chimes, one for each star.
    WinStarLast = 108,
    CountUp = 12, ///< The level's coins count up for a second and a half.
    DiamondWon = 86,

    // Lotteries and the slot machine
    LotteryDeal = 11,
    LotteryPrize = 29,
    ReelTick = 90,
    SlotWin = 92,
    SlotPrizeFly = 93,
    SlotCoinsFly = 94,
};

/// The note `steps` above the first of a rising run, such as `Sound::ComboFirst + 3`.
constexpr Sound operator+(Sound first, int steps)
{
    return static_cast<Sound>(static_cast<int>(first) + steps);
}
