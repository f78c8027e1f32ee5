/*
 * Shows the contents of a gift box and plays their collection. init credits and saves the items
 * before any button is pressed, so collecting only runs the animation and closes the dialog, while
 * a preview credits nothing. Asking for a video hides the choice and waits for an answer or a
 * timeout. Both end in playVedioComplete, which either credits the items again and collects, or
 * brings the choice back.
 */
#include "screens/map/balance/UILibraGiftReward.h"

#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/ui/ImageView.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "platform/ads/Handler_Advertise.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "screens/common/Flourishes.h"
#include "screens/common/Goods.h"
#include "screens/rewards/RewardAmounts.h"

using namespace engine;
using tarv::Tools;
using AddType = UITools::AddType;

namespace {

constexpr Size kItemSize{200, 200};
constexpr int kVideoWaitTag = 1;

struct GiftItem
{
    AddType goods;
    const char* frame;
};

GiftItem itemOf(const LibraRewardInfo& reward)
{
    constexpr std::array<GiftItem, 7> kItems{{
        {AddType::Coins, "gold_03.png"},
        {AddType::Life, "pack_free.png"},
        {AddType::InsertWildCard, "prop_2.png"},
        {AddType::InsertRemoveCard, "prop_1.png"},
        {AddType::InsertWildColorCard, "prop_3.png"},
        {AddType::WildCard, "poker_gold_small_1.png"},
        {AddType::VolcanicCard, "poker_shell_1.png"},
    }};
    // The reward type's value is the index, so the table must keep the order of the enum; a value
    // of 7 or more throws.
    return kItems.at(static_cast<std::size_t>(reward.m_eGiftReardType));
}

/// Coins are paid with a bonus that the dialog does not show.
int amountPaid(const LibraRewardInfo& reward)
{
    if (reward.m_eGiftReardType != LibraRewardType::Coins)
        return reward.m_nCount;
    return withBonus(reward.m_nCount, CommonData::m_fPlusRateDailyReward);
}

} // namespace

bool UILibraGiftReward::init(bool previewOnly, const LibraGiftReward& gift)
{
    m_cLibraGiftReward = gift;
    // The gift is stored beforehand because initInfo builds the pictures from it. Crediting comes
    // after this check, so a dialog that fails to build pays nothing.
    if (!GameDialog::init(CommonData::m_sUILibraGiftReward, "UILibraGiftReward") || !initInfo(previewOnly))
        return false;
    if (!previewOnly) {
        UserData::getInstance()->addLibraCanGetGiftLevel();
        // Comes second so that its save also takes in what the call before it has changed.
        savaReward();
    }
    return true;
}

bool UILibraGiftReward::initInfo(bool previewOnly)
{
    m_pButtonClaim = setButtonTitle(bind("Button_Claim", [this] { getReward(); }), localized("collect"));
    m_pButtonAds = setButtonTitle(bind("Button_Ads", [this] { askForVideo(); }), "x3");
    Button* closeButton = bind("Button_Close", [this] { tarv::UIManager::getInstance()->closeDialog(this); });
    Button* notYet = setButtonTitle(widget<Button>("Button_Resume"), localized("collect"));
    Widget* topBar = widget("Panel_Top");
    if (!m_pButtonClaim || !m_pButtonAds || !closeButton || !notYet || !topBar)
        return false;

    topBar->setVisible(false);
    setTitle("Label_Title", "dailyReward");
    initAdsButton();
    // This button has no action: it is a dimmed picture of the collect button, visible only in a
    // preview.
    notYet->setTouchEnabled(false);
    Tools::switchColorBrightness(notYet, true, 0.5f);
    notYet->setVisible(previewOnly);
    closeButton->setVisible(previewOnly);
    showChoice(!previewOnly);
    return initItems();
}

void UILibraGiftReward::initAdsButton()
{
    constexpr float kIconHeight = 80;
    auto* icon = make<ImageView>(Picture::frame("video.png"));
    icon->setSize(icon->size() * (kIconHeight / icon->size().height));
    m_pButtonAds->renderer()->addChild(icon);

    constexpr float kGap = 20;
    const Vec2 middle = m_pButtonAds->size().center();
    TextLabel* title = m_pButtonAds->title();
    // Centres icon and title as a pair. With an icon 120 wide, a title 100 wide and the gap of 20,
    // the icon's middle is 60 to the left and the title's 70 to the right, so the pair spans from
    // -120 to 120.
    icon->setPosition(middle - Vec2{(kGap + title->size().width) / 2, 0});
    title->setPosition(middle + Vec2{(kGap + icon->size().width) / 2, 5});
}

bool UILibraGiftReward::initItems()
{
    for (std::size_t index = 0; const LibraRewardInfo& reward : m_cLibraGiftReward.m_arrayRewardInfos) {
        auto* picture = widget<ImageView>("Image_Props" + std::to_string(index + 1));
        if (!picture)
            return false;
        picture->setPicture(Picture::frame(itemOf(reward).frame));
        picture->setSize(kItemSize);
        // getReward finds the picture of a reward by this same index. The array holds three, so a
        // fourth reward would throw.
        m_arrayPropImages.at(index++) = picture;

        Text* count = setCountLabel(make<Text>(), "+" + std::to_string(reward.m_nCount));
        count->setName("Label_Count");
        count->setFontSize(60);
        // Centred below the picture: a label 60 high gets y = -40, so its top is 10 under the
        // picture's edge.
        count->setPosition(kItemSize.width / 2, -count->size().height / 2 - 10);
        picture->addChild(count);
    }
    return true;
}

void UILibraGiftReward::showChoice(bool isShown)
{
    m_pButtonClaim->setVisible(isShown);
    m_pButtonAds->setVisible(isShown);
}

void UILibraGiftReward::leaveStage()
{
    GameDialog::leaveStage();
    // Also drops a video observer that is still waiting. The message after it has the map's coin
    // counter follow the new balance.
    notifications().forgetAll(this);
    notifications().post(CommonData::m_sMessageUpCoin);
}

void UILibraGiftReward::savaReward() const
{
    for (const LibraRewardInfo& reward : m_cLibraGiftReward.m_arrayRewardInfos)
        creditGoods(itemOf(reward).goods, amountPaid(reward));
    UserData::getInstance()->savaData();
}

// It listens only from its own request to the answer, so that nobody else's video pays here. Nothing else leaves the
// dialog, so the wait has an end.
void UILibraGiftReward::askForVideo()
{
    showChoice(false);
    // Set before the video is requested, so that an answer given at once is heard.
    notifications().observe(this, Handler_Advertise::g_sMessageWatchComplete,
                            [this](void* object) { playVedioComplete(object); });
    run(sequence(delay(kVideoPatience), call([this] {
                     Handler_Advertise::ZEMB_hideLoadingVideo();
                     // A timeout takes the same path as an answer, with null as its result.
                     playVedioComplete(nullptr);
                 })),
        kVideoWaitTag);
    Handler_Advertise::ZEMB_showRewardVideoAds();
}

void UILibraGiftReward::stopWaitingForVideo()
{
    // Whichever comes first, answer or timer, cancels the other, so one request is not handled
    // twice. Stopping by tag leaves the dialog's other actions running.
    notifications().forget(this, Handler_Advertise::g_sMessageWatchComplete);
    stopActions(kVideoWaitTag);
}

void UILibraGiftReward::playVedioComplete(const void* object)
{
    stopWaitingForVideo();
    if (!Handler_Advertise::getIsWatched(object))
        return showChoice(true);
    // Credits and saves before the animation, so leaving in the middle of it loses no goods. The
    // count raised below is covered by the save at the end of getReward.
    savaReward();
    getReward();
    UserData::getInstance()->addPlayRewardAdsCount();
}

// Credits nothing itself: the goods have been paid by savaReward before this runs.
void UILibraGiftReward::getReward()
{
    constexpr int kIcons = 50;
    showChoice(false);
    float showerTime = 0;
    for (std::size_t index = 0; const LibraRewardInfo& reward : m_cLibraGiftReward.m_arrayRewardInfos) {
        Widget* picture = m_arrayPropImages.at(index++);
        const AddType goods = itemOf(reward).goods;
        if (goods == AddType::Coins)
            Handler_Analytics::getCoinsBonus(amountPaid(reward), ANALYTICS_BONUS_ID::DailyBonus);
        const Rect source{Tools::getRelativePosition(picture, this) + Vec2{0, 100}, {}};
        showerTime = std::max(showerTime, UITools::playThrowAnimation(this, goods, source, kIcons, 800, 0.7f));
        picture->run(sequence(delay(0.3f), rockPrize()));
        playEffect(Sound::GiftOpen);
    }
    // The longest shower sets the wait. With showers of 1.2, 1.5 and 0.9 seconds, the dialog
    // starts to slide up after 2.5 seconds and closes once it is out of sight.
    run(sequence(delay(showerTime + 1), moveBy(0.5f, {0, 2048}), hide(), call([this] {
                     UserData::getInstance()->savaData();
                     close();
                 })));
}
