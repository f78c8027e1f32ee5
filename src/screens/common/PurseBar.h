#pragma once

#include "framework/helpers/UITools.h"
#include "screens/common/CurrencyCounter.h"

#include <array>

/// The top bar of a dialog that hands out goods: the player's coins, wild cards, volcanic cards and lives.
/// The dialog's layout owns the widgets.
class PurseBar
{
public:
    /// Takes a "Panel_Top", makes it as wide as the screen and shows what the player has.
    void attach(engine::Widget* panel);
    /// Slides down from above the screen. The panel's parent must be fitted to the visible area.
    void dropIn() const;
    void hide() const;
    engine::Widget* panel() const { return m_pPanel; }

    /// Shows goods that the player has just been given: icons fly from a point of `screen`, and the label counts up.
    void flyIn(engine::Node* screen, UITools::AddType kind, int added, engine::Vec2 from, float delay = 0) const;

    /// Shows all four amounts at once.
    void upTopInfo();
    /// With a sender the coins roll to the player's over a second, for which `upInfo` must be called every frame.
    void upUserCoin(const void* sender);
    void upInfo(float elapsed) { m_cCoins.advance(elapsed); }

private:
    struct Stock
    {
        UITools::AddType kind;
        engine::Widget* icon = nullptr;
        engine::Text* label = nullptr;
    };

    engine::Widget* m_pPanel = nullptr;
    CurrencyCounter m_cCoins;
    std::array<Stock, 3> m_cStocks{};
};
