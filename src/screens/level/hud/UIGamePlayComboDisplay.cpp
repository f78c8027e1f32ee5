/*
 * Draws the combo: the slots for the current reward's cards, the pictures of that reward and the
 * next two, and the coins that fly up from a collected card. Slots and pictures are redrawn from
 * the reward list and the combo's counters, so the same methods serve progress and undo. Actions
 * run on after the method that starts them has returned; the shuffle of the pictures therefore
 * returns its length, and callers wait that long before they redraw.
 */
#include "board/GameQuillacre.h"
#include "cards/CardSprite.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/helpers/TextInfo.h"
#include "framework/tools/Tools.h"
#include "screens/common/Arranging.h"
#include "screens/level/Lettering.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using tarv::StringTools;

namespace {

/// Of the current reward and the next two, in their parent.
constexpr std::array<Vec2, 3> kRewardPlaces{{{365, 85}, {500, 85}, {660, 85}}};
constexpr std::array kRewardScales{1.0f, 0.8f, 0.6f};
// The length of the longest run in playBatterImageMoveAnimation, 0.5 of waiting and 0.2 of moving,
// without the caller's own wait. It has to change along with those steps, or the redraw would come
// in mid-move.
constexpr float kShuffleTime = 0.7f;
constexpr float kSlotWidth = 60;

constexpr const char* kBlackSlot = "0";
constexpr const char* kRedSlot = "1";
constexpr const char* kOpenSlot = "2";

constexpr const char* kCoinFrame = "play_gold_01.png";
constexpr int kStepCoinDepth = GameQuillacre::g_nNoUseCardZOrder + 1;
constexpr int kFirstAnnouncedStreak = 5;
constexpr TextInfo kStepCoinStyle{.hasShadow = true, .hasOutline = true, .textColor = {248, 219, 179}};
// Unit vectors at 60, 75, 105 and 120 degrees, so the random factor in burstCoins is the distance
// flown.
constexpr std::array<Vec2, 4> kBurstDirections{{{0.5f, 0.866f}, {0.259f, 0.966f}, {-0.259f, 0.966f}, {-0.5f, 0.866f}}};

const char* pictureOf(BatterRewardType type)
{
    switch (type) {
    case BatterRewardType::Coins:
        return "play_gold_02.png";
    case BatterRewardType::WildColorCard:
        return "play_poker_gold_small.png";
    default:
        return "play_poker+1.png";
    }
}

/// Every wild card fills its slot as a red card does. A joker has no colour, and leaves it as it is.
void fillSlot(AtlasText* slot, const PokerAboutInfos& value)
{
    // Red is tested first, so a value that counts as both colours fills its slot as red.
    if (value.m_eWildType >= WildPorkType::Red || isRed(value.m_eWildType) || isRed(value.m_eColor))
        slot->setText(kRedSlot);
    else if (isBlack(value.m_eWildType) || isBlack(value.m_eColor))
        slot->setText(kBlackSlot);
}

Action* glimpse(float holdTime)
{
    return sequence(fadeIn(0.2f), delay(holdTime), fadeOut(0.3f));
}

void burstCoins(Node* layer, Vec2 from, float wait)
{
    for (const Vec2 direction : kBurstDirections) {
        const Vec2 to = from + direction * tarv::MathTools::randFloatNum(220, 350);
        addSeedling(*layer, kCoinFrame, from, kStepCoinDepth)
            ->run(sequence(delay(wait), together(show(), scaleTo(0.3f, 0.5f), moveTo(0.5f, to), glimpse(0.1f)),
                           removeSelf()));
    }
}

void captionCoin(Node* coin, int coins, int streak)
{
    // Makes the captions fade in and out with the coin that carries them.
    coin->setCascadesOpacity(true);
    if (streak >= kFirstAnnouncedStreak) {
        Text* combo = makeNumberText(StringTools::format("COMBO %d", streak), kStepCoinStyle, 120);
        combo->setPosition(60, coin->size().height + 80);
        coin->addChild(combo);
    }
    Text* amount = makeNumberText(StringTools::format("%d!!", coins), kStepCoinStyle, 80);
    amount->setAnchor({0, 0.5f});
    amount->setPosition(coin->size().width - 5, coin->size().height / 2);
    coin->addChild(amount);
}

} // namespace

void UIGamePlay::initComboMeter()
{
    m_pBatterPanel = findWidget(m_pTopPanel, "Panel_BatterStar");
    // The place from the layout is kept because upBatterRewardInfo shifts the panel from it.
    // Shifting from the present place would add up with each redraw.
    m_fBatterPanelX = m_pBatterPanel->x();
    for (int i = 0; i < std::ssize(m_arrayBatterSlots); ++i) {
        m_arrayBatterSlots[i] = findWidget<AtlasText>(m_pBatterPanel, StringTools::format("AtlasLabel_Batter_%d", i));
        m_arrayBatterSlots[i]->setScale(view().contentScale());
    }
    // The layout counts these pictures from 1, but the slots above from 0.
    for (int i = 0; i < std::ssize(m_arrayRewardImages); ++i)
        m_arrayRewardImages[i] = findWidget<ImageView>(m_pTopPanel, StringTools::format("Image_BatterReward%d", i + 1));
}

void UIGamePlay::playAddCoinAnimation(const CardSprite* card, int coins, float wait, bool rollCoins)
{
    const Vec2 from = card->getDestPoint();
    Sprite* coin = addSeedling(*m_pGame->getCardLayer(), kCoinFrame, from, kStepCoinDepth);
    captionCoin(coin, coins, m_nBatterNum);
    burstCoins(m_pGame->getCardLayer(), from, wait);

    // Runs after the wait, as the coin appears. The score rolls in either case, the coin counter
    // only on request.
    Action* rollCounters = call([this, rollCoins] {
        if (rollCoins)
            upCoinsPlayAnimation();
        upScorePlayAnimation();
    });
    const float holdTime = rollCoins ? 0.3f : 0.1f;
    // Lasts as long as glimpse, which fades for 0.2 and 0.3 around the hold, so the coin keeps
    // rising until it has faded out.
    Action* rise = moveTo(holdTime + 0.5f, from + Vec2{0, 200});
    coin->run(
        sequence(delay(wait), rollCounters, together(show(), scaleTo(0.2f, 1), rise, glimpse(holdTime)), removeSelf()));
}

void UIGamePlay::upBatterRewardInfo()
{
    const BatterRewardInfo& reward = getCurrentReward();
    const CardValues& values = reward.getPokerAboutInfos();
    for (int i = 0; i < std::ssize(m_arrayBatterSlots); ++i) {
        AtlasText* slot = m_arrayBatterSlots[i];
        slot->setVisible(i < reward.getBatterCount());
        if (i < std::ssize(values))
            fillSlot(slot, values[i]);
        else
            slot->setText(kOpenSlot);
    }
    const int unused = BatterRewardInfo::kMostCards - reward.getBatterCount();
    // Centres the slots in use by moving the panel half the width of the hidden ones. Coins take 4
    // cards and hide 2 slots, which gives 2 * 60 / 2 = 60; an extra card hides one, which gives
    // 30.
    m_pBatterPanel->setX(m_fBatterPanelX + static_cast<float>(unused) * kSlotWidth / 2);
}

void UIGamePlay::upBatterRewardImage()
{
    for (int i = 0; i < std::ssize(m_arrayRewardImages); ++i) {
        // Looking two rewards ahead makes the list draw them now if it has to, and they stay as
        // drawn, so the player gets what the pictures show.
        const BatterRewardType type = getBatterRewardInfo(m_nBatterRewardIndex + i).getBatterRewardType();
        m_arrayRewardImages[i]->setPicture(Picture::frame(pictureOf(type)));
        m_arrayRewardImages[i]->setScale(kRewardScales[i]);
    }
}

Action* UIGamePlay::showNextRewards()
{
    // Reads the counters when the action runs, not when it is made, so it shows the state of that
    // moment.
    return call([this] {
        upBatterRewardInfo();
        upBatterRewardImage();
    });
}

float UIGamePlay::playBatterImageMoveAnimation(float wait)
{
    // The finished reward's picture swells and fades, jumps to the last place while it cannot be
    // seen, and comes back small.
    m_arrayRewardImages.front()->run(sequence(delay(wait), scaleTo(0.2f, 1.2f), fadeOut(0.2f),
                                              place(kRewardPlaces.back()),
                                              together(scaleTo(0.1f, kRewardScales.back()), fadeIn(0.1f))));
    // Keeps the array in the order of the places: pictures a, b, c become b, c, a. It happens at
    // once, ahead of the movement, and upBatterRewardImage relies on it when it later gives out
    // pictures and scales by index.
    std::ranges::rotate(m_arrayRewardImages, m_arrayRewardImages.begin() + 1);
    // The last picture is left out, as its own run above already takes it to its place.
    for (const int i : {0, 1})
        m_arrayRewardImages[i]->run(
            sequence(delay(wait + 0.5f), together(moveTo(0.2f, kRewardPlaces[i]), scaleTo(0.2f, kRewardScales[i]))));
    return kShuffleTime;
}

Vec2 UIGamePlay::getRewardPoint() const
{
    // Starts from the fixed first place and not from the picture itself, which may be on the move.
    // The place is given in the pictures' parent and has to be converted to this layer.
    return tarv::Tools::getRelativePosition(kRewardPlaces.front(), m_arrayRewardImages.front()->parent(), this);
}
