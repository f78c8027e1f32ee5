/*
 * Shows the outcome of a spin that has already been paid. playRewardAnimation works out the
 * winning rows and hands them to playAnimation, which sends the spin's coins to their counter and,
 * if rows have won, lays a shade over the screen with each prize on it. finishSpin ends the
 * sequence by bringing the counters to the real balances and making the machine ready again.
 */
#include "board/data/GameData.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "screens/rewards/slots/UISlotMachine.h"

using namespace engine;
using AddType = UITools::AddType;

namespace {

constexpr const char* kPrizeSheet = "ui/card/cloud_value";
constexpr int kSpinCoinIcons = 20;
constexpr float kTimeWithoutWin = 1.2f;
// Has to outlast kShadeTime, so that the shade is gone before the buttons work again.
constexpr float kTimeWithWin = 2.2f;

constexpr Color kShade{0, 0, 0, 168};
constexpr int kShadeZ = 100;
constexpr float kShadeTime = 2;
constexpr float kPrizeSpacing = 400;
constexpr float kPrizeHeight = 160;
constexpr float kAmountGap = 30;

void popUpThen(Node* node, Action* departure)
{
    // Starts from nothing, overshoots to 1.5 and settles at 1.4. The departure begins after 0.3 +
    // 0.2 + 0.2 = 0.7 seconds.
    node->setScale(0);
    node->run(sequence(scaleTo(0.3f, 1.5f), scaleTo(0.2f, 1.4f), delay(0.2f), departure));
}

void showRays(Node* shade, Vec2 center)
{
    if (Sprite* rays = Sprite::fromFrame("light.png")) {
        rays->setPosition(center);
        rays->setScale(1.5f);
        shade->addChild(rays, 0);
    }
}

void flyToCounter(Node* shade, const SlotInfo& prize, Vec2 center, Vec2 counter)
{
    Widget* picture = prize.makePicture(kPrizeHeight);
    picture->setPosition(center);
    shade->addChild(picture, 1);

    const Sound sound = prize.kind == AddType::Coins ? Sound::SlotCoinsFly : Sound::SlotPrizeFly;
    // Both control points lie halfway across at the starting height, so the flight sets off level
    // and then bends to the counter. From (1000, 600) to (200, 1400) the bend is (600, 600).
    const Vec2 bend{(counter.x + center.x) / 2, center.y};
    popUpThen(picture, together(soundEffect(sound), bezierTo(0.5f, bend, bend, counter), scaleTo(0.5f, 0)));
}

void showAmount(Node* shade, const SlotInfo& prize, Vec2 center)
{
    auto* amount =
        make<Text>(tarv::StringTools::format("x%d", prize.amount()), GameData::getInstance()->getNumFontName(), 62.0f);
    amount->setName(tarv::StringTools::format("Label_Prize%d", prize.row));
    // The text's top edge, before scaling, lies 160 / 2 + 30 = 110 below the prize's centre.
    amount->setPosition(center.x, center.y - kPrizeHeight / 2 - kAmountGap - amount->size().height / 2);
    shade->addChild(amount, 2);
    popUpThen(amount, fadeOut(0.2f));
}

} // namespace

void UISlotMachine::playRewardAnimation(float wait)
{
    hideLines();
    // The rows are captured by value, so the delayed call has its own copy.
    run(sequence(delay(wait), call([this, rows = getWinningRows()] { playAnimation(rows); })));
}

void UISlotMachine::playAnimation(const Prizes& rows)
{
    UITools::playGiveAnimation(this, AddType::Coins, getSpotOf(m_pGetCoinImage), getSpotOf(m_cCoins.label()),
                               kSpinCoinIcons);
    if (!rows.empty())
        showWinningRows(rows);
    run(sequence(delay(rows.empty() ? kTimeWithoutWin : kTimeWithWin), call([this] { finishSpin(); })));
}

void UISlotMachine::showWinningRows(const Prizes& rows)
{
    auto* shade = make<ColorLayer>(kShade);
    addChild(shade, kShadeZ);
    shade->run(sequence(delay(kShadeTime), removeSelf()));
    UITools::addSpriteAndTexture(kPrizeSheet);
    playEffect(Sound::SlotWin);

    Vec2 center = view().visibleRect().center();
    // Needs at least one row, as size() - 1 is unsigned. Three rows shift the first centre left by
    // 2 * 400 / 2 = 400, which puts the middle prize in the window's centre.
    center.x -= static_cast<float>(rows.size() - 1) * kPrizeSpacing / 2;
    for (const SlotInfo& prize : rows) {
        // Lives and cards have no counter on this screen, so they fly to the coins.
        const CurrencyCounter& counter = prize.kind == AddType::Diamonds ? m_cDiamonds : m_cCoins;
        m_arrayLines.at(static_cast<std::size_t>(prize.row))->setVisible(true);
        showRays(shade, center);
        flyToCounter(shade, prize, center, getSpotOf(counter.label()).origin);
        showAmount(shade, prize, center);
        center.x += kPrizeSpacing;
    }
    // Released only after the loop has built all the pictures.
    UITools::removeSpriteAndTexture(kPrizeSheet);
}

Rect UISlotMachine::getSpotOf(const Node* node) const
{
    return {tarv::Tools::getRelativePosition(node, this), {}};
}

void UISlotMachine::hideLines()
{
    for (Widget* line : m_arrayLines)
        line->setVisible(false);
}

void UISlotMachine::finishSpin()
{
    // The coins were credited when the spin began, but the counter is brought level only now,
    // after the show. The winning lines stay visible until the next spin hides them.
    m_cCoins.refresh(UserData::getInstance()->getCurrentCoin());
    m_cDiamonds.refresh(UserData::getInstance()->getCurrentDiamond());
    reSetState();
    m_pSpinButton->setTitle(kSpinTitle);
}
