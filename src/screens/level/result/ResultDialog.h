#pragma once

#include "screens/common/GameDialog.h"

/// What the win and the end dialog share: the level's name, three rows of coins and their total, what the reward cards
/// paid, and the ways back to the map.
class ResultDialog : public GameDialog
{
protected:
    /// The panels of the rows, each with its name's language key.
    struct Row
    {
        const char* panel;
        const char* nameKey;
    };
    static constexpr Row kCompletionRow{"Panel_GetCompletion", "completion"};
    static constexpr Row kStarsRow{"Panel_GetStar", "stars"};
    static constexpr Row kStreaksRow{"Panel_GetStreaks", "streaks"};
    static constexpr Row kWonRow{"Panel_GetWon", "won"};

    bool init(std::string_view name, const std::string& layout);
    void onBack() override;

    engine::Text* countOf(const Row& row) const { return widget<engine::Text>(row.panel, "Label_Count"); }
    engine::Text* nameOf(const Row& row) const { return widget<engine::Text>(row.panel, "Label_Name"); }
    /// Binds a button and keeps it hidden until the total is counted.
    engine::Button* addWayOut(std::string_view name, std::function<void()> onClick);

    /// Unfolds the rows one after another, and returns their sum.
    int unfoldRows(int completion, int stars, int streaks);
    /// How a row grows to its height.
    virtual engine::Action* unfoldAction() const = 0;
    /// After the wait, counts up to the total while the buttons come in, and then calls back.
    void countUp(int total, float wait, std::function<void()> onCounted);
    void stampRewardCardCoins(int coins);

private:
    void unfoldRow(const Row& row, int coins, float wait);
    void replay();

    std::vector<engine::Button*> m_vecButtons;
};
