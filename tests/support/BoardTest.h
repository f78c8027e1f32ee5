#pragma once

#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "board/play/CardQueries.h"
#include "support/GameTest.h"

/// One card of a level made for a test. Without a place it lies in a grid, clear of all others.
struct TestCard
{
    int id = 0;
    std::string title = {};
    CardType type = CardType::Ordinary;
    /// The ids of the cards that it lies on.
    std::string on = {};
    /// Its "ExtraValues" and "ExtraPrams".
    std::string extras = {};
    std::string parameters = {};
    int bomb = 0;
    int bonus = 0;
    bool open = false;
    std::string path = {};
    /// Of its lower left corner in the map.
    std::optional<engine::Vec2> place = {};
};

using TestCards = std::vector<TestCard>;

/// The game on a small level that the test writes as a TMX file. The player is past all tutorials, and the level is
/// the second, which opens with a ten on the waste.
class BoardTest : public GameTest
{
protected:
    // The codes of `TestCard::extras`
    static constexpr const char* kValueUp = "1";
    static constexpr const char* kVine = "3";
    static constexpr const char* kButterfly = "4";
    static constexpr const char* kCurtain = "5";
    static constexpr const char* kRedCurtain = "6";
    static constexpr const char* kGem = "7";
    static constexpr const char* kLightning = "8";

    /// Starts the game, and leaves the player and the boosters to be changed before a level opens.
    void SetUp() override;

    /// `stock` counts the cards left after the opening draw.
    void openLevel(const TestCards& cards, int stock = 5);
    /// The same, and waits until it can be played.
    void play(const TestCards& cards, int stock = 5);

    // Each of these waits until the board has come to rest, or a dialog has come up.
    void tapCard(int id);
    void tapStock();
    void pressAndSettle(const std::string& button);
    void undo() { pressAndSettle("Button_Reverse"); }
    void settle();

    static GameQuillacre& board();
    static GamePlayData& level() { return *GamePlayData::getInstance(); }
    static CardSprite& card(int id);
    static std::vector<int> idsOnBoard();
    static int stockSize() { return static_cast<int>(board().getPoolCards().size()); }
    /// The id of the waste's top card; 0 for one from the stock.
    static int wasteId();
    /// Fixes the rank that the next draw brings.
    static void stackStock(int rank);
    /// All that an undo must bring back, as the rules hold it and as it is seen, apart from the player's coins.
    static std::string describeBoard();

    GAME_MODE mode = GAME_MODE::Normal;
    int stageNumber = 2;

private:
    TemporaryDirectory m_levels;
};
