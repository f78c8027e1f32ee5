/*
 * Deals three cards, lets the player pick one by touch and pays the coins drawn for it. The amount
 * is drawn only after the pick, so the choice of card has no influence on it, and the two other
 * cards then show random amounts that are not paid. Touches only set target scales, which the
 * scheduled updateCard approaches step by step. A pick clears m_bIsCanTouch for good, credits the
 * coins at once and starts a timed sequence that ends in saving and closing.
 */
#include "screens/rewards/free/UIFreeLottery.h"

#include "cards/lottery/FreeLotteryPorkSprite.h"
#include "core/math/MathTools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "framework/sound/PlaySound.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"

#include <algorithm>

using namespace engine;
using tarv::MathTools;

namespace {

constexpr const char* kCardSheet = "ui/card/cloud_value";
constexpr int kCardZ = 2;
constexpr int kShowerCoins = 50;
constexpr float kCardSpacing = 300;
constexpr float kOffScreen = 300;
constexpr float kTouchedScale = 1.8f;
// The change of scale per call of updateCard, so growing from 1.5 to 1.8 takes about 15 calls.
constexpr float kScaleStep = 0.02f;
constexpr float kTurnTime = 0.5f;
/// From the pick until the coins start to fly, and from then until the dialog closes.
constexpr float kRevealTime = 1.8f;
constexpr float kShowerTime = 2.5f;

/// Turns a card that was not picked, and spins it off to its own side.
Action* turnAndLeave(FreeLotteryPorkSprite* card, float wait, bool toLeft)
{
    const Rect visible = view().visibleRect();
    const Vec2 exit{(toLeft ? visible.left() : visible.right()) - kOffScreen, visible.top() + kOffScreen};
    // The second delay uses up what is left of kRevealTime, so cards with different waits leave
    // together: 0.8 + 1.0 and 1.3 + 0.5 both make 1.8 seconds. The wait must therefore stay below
    // kRevealTime.
    return sequence(delay(wait), call([card] { card->hideBackSprite(kTurnTime); }), delay(kRevealTime - wait),
                    together(moveTo(0.2f, exit), rotateTo(0.2f, toLeft ? -720 : 720)), hide());
}

} // namespace

bool UIFreeLottery::init()
{
    if (!GameDialog::init(CommonData::m_sUIFreeLotteryName, "UIFreeLottery"))
        return false;
    setTouchEnabled(true);
    m_cPurse.attach(widget("Panel_Top"));
    m_cPurse.dropIn();
    setTitle("Label_Title", "free_reward_prop", 80);
    dealCards();
    // Touches open after the 0.3 seconds that the cards need to reach their places.
    run(sequence(delay(0.5f), call([this] { m_bIsCanTouch = true; })));
    schedule("updateCard", [this](float) { updateCard(); });
    return true;
}

void UIFreeLottery::dealCards()
{
    const Rect visible = view().visibleRect();
    Vec2 place = visible.center() - Vec2{kCardSpacing, 0};
    UITools::addSpriteAndTexture(kCardSheet);
    for (Card& card : m_cCards) {
        card.sprite = FreeLotteryPorkSprite::create();
        card.sprite->setPosition(visible.center().x, visible.top() + kOffScreen);
        addChild(card.sprite, kCardZ);
        playEffect(Sound::ComboCardReward);
        card.sprite->run(together(moveTo(0.3f, place), rotateTo(0.2f, 0)));
        place.x += kCardSpacing;
    }
    UITools::removeSpriteAndTexture(kCardSheet);
}

void UIFreeLottery::updateCard()
{
    // Clamping the target to one step around the present scale moves the sprite by at most
    // kScaleStep and lets it stop exactly on the target: 1.5 with a target of 1.8 becomes 1.52.
    for (const auto& [sprite, targetScale] : m_cCards)
        sprite->setScale(std::clamp(targetScale, sprite->scale() - kScaleStep, sprite->scale() + kScaleStep));
}

bool UIFreeLottery::onTouchBegan(const Touch& touch)
{
    if (m_bIsCanTouch)
        onTouchMoved(touch);
    return m_bIsCanTouch;
}

void UIFreeLottery::onTouchMoved(const Touch& touch)
{
    for (auto& [sprite, targetScale] : m_cCards)
        targetScale = sprite->getIsClickCardSprite(touch.location) ? kTouchedScale : kRestingScale;
}

void UIFreeLottery::onTouchEnded(const Touch& touch)
{
    for (auto& [sprite, targetScale] : m_cCards) {
        targetScale = kRestingScale;
        if (m_bIsCanTouch && sprite->getIsClickCardSprite(touch.location)) {
            // Cleared before the reward starts, so that neither an overlapping card nor a later
            // touch can pay again. The loop still runs on to return the remaining cards to their
            // resting scale.
            m_bIsCanTouch = false;
            playRewardAnimation(sprite);
        }
    }
}

void UIFreeLottery::playRewardAnimation(FreeLotteryPorkSprite* chosen)
{
    const int amount = m_cBands.draw();
    chosen->initRewardCoins(amount);
    playEffect(Sound::LotteryPrize);
    chosen->setIsPlayLight(true);
    chosen->hideBackSprite(kTurnTime);

    // The card shows the amount without the bonus. The bonus is cut to whole coins: at a rate of
    // 0.25, 1001 coins pay 1001 + 250 = 1251.
    const int coins = amount + static_cast<int>(static_cast<float>(amount) * CommonData::m_fPlusRateRewardVedio);
    UserData::getInstance()->addCurrentCoin(coins);
    Handler_Analytics::getCoinsBonus(coins, ANALYTICS_BONUS_ID::FreeLottery);

    dismissOtherCards(chosen);
    UITools::playShowerAnimation(this, "play_gold_01.png", 0.7f, chosen->position(), kShowerCoins, kRevealTime);
    m_cPurse.flyIn(this, UITools::AddType::Coins, coins, chosen->position(), kRevealTime);
    run(sequence(delay(kRevealTime), soundEffect(Sound::CounterTick),
                 call([this] { notifications().post(CommonData::m_sMessageUpCoin, this); }), delay(kShowerTime),
                 call([this] { finish(); })));
}

void UIFreeLottery::dismissOtherCards(const FreeLotteryPorkSprite* chosen)
{
    float wait = 0.8f;
    for (const Card& card : m_cCards) {
        if (card.sprite == chosen)
            continue;
        card.sprite->initRewardCoins(MathTools::randIntNum(300, 5000));
        // The side depends on the place relative to the picked card, so if the leftmost is picked,
        // both others leave to the right.
        card.sprite->run(turnAndLeave(card.sprite, wait, card.sprite->x() < chosen->x()));
        wait += kTurnTime;
    }
}

void UIFreeLottery::finish()
{
    UserData::getInstance()->savaData();
    m_cPurse.hide();
    close();
}
