/*
 * Handles set-up, touches, tries and the coin label of the lottery. A touch remembers a card in
 * m_pTouchCard, and the release turns it if the finger stayed on it and it still shows its back.
 * The first turn hands out the rewards; each turn then either adds to m_arrayPrizeCards or costs
 * one of m_nLife, and at zero handleLotterComplete takes over. m_bIsClose starts as true, so
 * touches are refused until the deal is over.
 */
#include "screens/rewards/lottery/UILottery.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "engine/ui/AtlasText.h"
#include "framework/sound/PlaySound.h"
#include "progress/player/UserData.h"
#include "screens/common/Goods.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr TextInfo kCoinStyle{.hasShadow = true, .hasOutline = true};

void showStock(Text* label, int count)
{
    if (setCountLabel(label, stockText(count)))
        label->setGlow(kBlack);
}

} // namespace

UILottery::UILottery()
{
    // Loaded here and not in init, so that the removal in the destructor has its match even when
    // init fails.
    UITools::addSpriteAndTexture(kCardSheet);
}

UILottery::~UILottery()
{
    UITools::removeSpriteAndTexture(kCardSheet);
}

bool UILottery::init()
{
    if (!GameDialog::init(CommonData::m_sUILotteryName, "UILottery"))
        return false;
    setOpensSilently();
    setTouchEnabled(true);

    // Has to come before initLotteryRewardInfos, whose row layout reads the height of m_pTopPanel.
    initTopBar();
    widget("AtlasLabel_Life")->setScale(view().contentScale());
    upLife();
    initLotteryRewardInfos();
    scheduleUpdate();
    return true;
}

void UILottery::initTopBar()
{
    m_pTopPanel = widget("Panel_Top");
    m_pTopPanel->setSize({view().visibleSize().width / UITools::g_fWinScale, m_pTopPanel->size().height});

    const UserData* player = UserData::getInstance();
    m_cCoins.attach(setNumberLabel(widget<Text>("Label_Coin"), "", kCoinStyle), player->getCurrentCoin(), {});
    showStock(widget<Text>("Label_WildCount"), player->getWildCount());
    showStock(widget<Text>("Label_VolcanicCount"), player->getVolcanicCount());
    showStock(widget<Text>("Label_FreeCount"), player->getLifeCount());
}

// The character map has a whole ticket for '0' and a spent one for '1'.
void UILottery::upLife()
{
    // With two tries left of three, "00" grows to "001", so spent tickets stand on the right.
    std::string tries(static_cast<std::size_t>(m_nLife), '0');
    tries.resize(static_cast<std::size_t>(m_nMaxLife), '1');
    widget<AtlasText>("AtlasLabel_Life")->setText(tries);
}

void UILottery::setCoins(long long coins, bool animated)
{
    if (animated)
        m_cCoins.refresh(coins, g_fUpCoinTime);
    else
        m_cCoins.jumpTo(coins);
}

void UILottery::addCoins(long long coins)
{
    // Adds to the target and not to the number shown, so calls during a running count add up. The
    // label stops at zero: 500 with -800 added gives 0.
    setCoins(std::max(0LL, m_cCoins.target() + coins), true);
}

LotteryPorkSprite* UILottery::getTouchLotteryPorkSprite(Vec2 point) const
{
    const auto touched = std::ranges::find_if(
        m_deqCards, [local = toLocal(point)](const CardSprite* card) { return card->getIsClickCardSprite(local); });
    return touched == m_deqCards.end() ? nullptr : *touched;
}

bool UILottery::onTouchBegan(const Touch& touch)
{
    m_pTouchCard = m_bIsClose || m_nLife == 0 ? nullptr : getTouchLotteryPorkSprite(touch.location);
    return m_pTouchCard != nullptr;
}

void UILottery::onTouchMoved(const Touch& touch)
{
    // A finger that slides off the card gives it up for good; sliding back does not restore it.
    if (getTouchLotteryPorkSprite(touch.location) != m_pTouchCard)
        m_pTouchCard = nullptr;
}

void UILottery::onTouchEnded(const Touch& touch)
{
    onTouchMoved(touch);
    LotteryPorkSprite* card = std::exchange(m_pTouchCard, nullptr);
    if (card && card->getDestIsShowBack() && !m_bIsClose && m_nLife > 0)
        turnCard(card);
}

void UILottery::turnCard(LotteryPorkSprite* card)
{
    // Must come before the reward type is read below, since the first call is what gives the cards
    // their rewards.
    initLotterySpriteValue(card);
    card->setDestIsShowBack(false);
    card->hideBackSprite(-CommonData::m_fPokerShowBackTime);

    if (card->getLotteryRewardType() != LotteryRewardType::Empty) {
        playEffect(Sound::CardFlip);
        m_arrayPrizeCards.push_back(card);
        return;
    }

    playEffect(Sound::PopIn);
    --m_nLife;
    upLife();
    if (m_nLife == 0)
        run(sequence(delay(CommonData::m_fPokerShowBackTime), call([this] { handleLotterComplete(); })));
}
