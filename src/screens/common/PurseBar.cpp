/*
 * Shows the player's coins and three kinds of stock in a panel, reading the amounts from the
 * player's record each time. attach comes first, since the rest works on the widgets it stores.
 * Coins go through a counter that can roll, while the stocks are written at once. flyIn changes no
 * amounts: it expects the goods to be credited already.
 */
#include "screens/common/PurseBar.h"

#include "core/math/MathTools.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/tools/Tools.h"
#include "screens/common/Goods.h"
#include "screens/common/ScreenKit.h"

#include <algorithm>

using namespace engine;
using enum UITools::AddType;

namespace {

constexpr float kDropHeight = 500;
constexpr float kCoinGoalLeft = 250;
constexpr float kGoalBelowTop = 90;

Text* styledLabel(Widget* panel, std::string_view name)
{
    // The empty text only serves the styling; upTopInfo writes the amounts once all labels are
    // known.
    return setNumberLabel(findWidget<Text>(panel, name), "", CommonData::m_cTextInfoUserInfo);
}

/// An earlier count that ended later would leave its own, smaller total on the label.
Text* interrupted(Text* label)
{
    if (label) {
        label->stopAllActions();
        label->setScale(1);
    }
    return label;
}

} // namespace

void PurseBar::attach(Widget* panel)
{
    m_pPanel = panel;
    if (!panel)
        return;
    panel->setSize({view().visibleSize().width, panel->size().height});
    // The 0 does not stay: upTopInfo, at the end of attach, jumps to the coins owned.
    m_cCoins.attach(styledLabel(panel, "Label_Coin"), 0, {.seconds = 1, .pulses = false});
    m_cStocks = {{{WildCard, findWidget(panel, "Image_Wild"), styledLabel(panel, "Label_WildCount")},
                  {VolcanicCard, findWidget(panel, "ImageVolcanic"), styledLabel(panel, "Label_VolcanicCount")},
                  {Life, findWidget(panel, "Image_Free"), styledLabel(panel, "Label_FreeCount")}}};
    upTopInfo();
}

void PurseBar::dropIn() const
{
    if (!m_pPanel)
        return;
    // With a visible height of 1000 and a panel 100 high, it rests at y 900 and starts at 1400.
    const Vec2 rest{0, view().visibleSize().height - m_pPanel->size().height};
    m_pPanel->setPosition(rest + Vec2{0, kDropHeight});
    m_pPanel->setVisible(false);
    m_pPanel->run(sequence(show(), moveTo(0.3f, rest)));
}

void PurseBar::hide() const
{
    if (m_pPanel)
        m_pPanel->setVisible(false);
}

void PurseBar::flyIn(Node* screen, UITools::AddType kind, int added, Vec2 from, float delay) const
{
    if (added <= 0)
        return;
    const Rect visible = view().visibleRect();
    const float goalY = visible.top() - kGoalBelowTop;
    const auto fly = [&](Text* label, const Rect& goal) {
        // The count starts from what the player had before: with 12 owned and 5 of them new, it
        // runs from 7.
        UITools::playAddAnimation(screen, interrupted(label), kind, {from, {}}, goal, ownedGoods(kind) - added, added,
                                  delay);
    };

    // Coins fly to a fixed spot near the left edge, stocks to the x of their icon. A kind that the
    // bar does not hold, such as diamonds, shows nothing.
    if (kind == Coins)
        fly(m_cCoins.label(), {visible.left() + kCoinGoalLeft, goalY, tarv::MathTools::randFloatNum(100, 200), 0});
    else if (const auto stock = std::ranges::find(m_cStocks, kind, &Stock::kind); stock != m_cStocks.end())
        fly(stock->label, {tarv::Tools::getRelativePosition(stock->icon, screen).x, goalY, 0, 0});
}

void PurseBar::upTopInfo()
{
    // A null sender makes the coins jump to their amount, where any other would make them roll.
    upUserCoin(nullptr);
    for (const Stock& stock : m_cStocks)
        if (stock.label)
            stock.label->setText(stockText(ownedGoods(stock.kind)));
}

void PurseBar::upUserCoin(const void* sender)
{
    m_cCoins.follow(ownedGoods(Coins), sender);
}
