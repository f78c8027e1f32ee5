/*
 * Runs the rewarded-video dialog, in which a single daily count decides everything shown. Five
 * watched videos fill the bar, claiming the prize adds one more, and after two such rounds a
 * countdown replaces the panel. Button presses are only noted by request and carried out by the
 * scheduled upLoading. A finished video arrives as a notification, raises the count and opens the
 * lottery dialog.
 */
#include "screens/rewards/free/UIFree.h"

#include "engine/base/Notifications.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "framework/screen/UIManager.h"
#include "framework/tools/Tools.h"
#include "platform/ads/Handler_Advertise.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "screens/common/Goods.h"
#include "screens/rewards/free/CoinBands.h"
#include "screens/rewards/free/UIFreeLottery.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr int kVideosPerPrize = 5;
/// Claiming a prize counts like one more video.
constexpr int kCountPerPrize = kVideosPerPrize + 1;
// The day's count runs through 0 to 4 watching, 5 claiming, 6 to 10 watching, 11 claiming, and is
// over at 12.
constexpr int kCountPerDay = 2 * kCountPerPrize;
constexpr std::pair kFirstPrize{UITools::AddType::Life, CommonData::m_nFreeViedoRewardFree};
constexpr std::pair kSecondPrize{UITools::AddType::WildCard, CommonData::m_nFreeViedoRewardWild};
constexpr float kCooldown = 0.2f;

int countToday()
{
    return UserData::getInstance()->getShowRewardVedioCount();
}

bool isLifeClaimed()
{
    // The first claim takes the count from 5 to 6, so 6 or more means the life prize has been
    // paid.
    return countToday() >= kCountPerPrize;
}

Text* addButtonText(Node* title, std::string_view name, const std::string& key, int fontSize)
{
    Text* text = setLabel(make<Text>(), localized(key), CommonData::m_cTextInfoButtonGreen, fontSize);
    text->setName(name);
    title->addChild(text);
    return text;
}

} // namespace

bool UIFree::init()
{
    if (!GameDialog::init(CommonData::m_sUIFreeName, "UIFree") || !initInfo())
        return false;
    // Drives the requests, the cooldown and the countdown; without it no button would have an
    // effect.
    schedule("upLoading", [this](float elapsed) { upLoading(elapsed); });
    return true;
}

void UIFree::enterStage()
{
    GameDialog::enterStage();
    // Observed just while the dialog is on stage. leaveStage must forget it, since the callback
    // captures this dialog.
    notifications().observe(this, Handler_Advertise::g_sMessageWatchComplete,
                            [this](void* result) { playVedioComplete(result); });
}

void UIFree::leaveStage()
{
    GameDialog::leaveStage();
    notifications().post(CommonData::m_sMessageUpFreeButton);
    notifications().forget(this, Handler_Advertise::g_sMessageWatchComplete);
}

bool UIFree::initInfo()
{
    setTitle("Label_Title", "free_coin_and_more", 78);
    const Button* closeButton = bind("Button_Close", [this] { request(Request::Close); });
    m_pImageNight = widget("Image_Backdrop");
    if (!closeButton || !m_pImageNight || !initPanelInfo())
        return false;

    // Made before upPanelList1BtnInfo runs below, which sets its visibility and text.
    m_pLabelCountdown = setNumberLabel(make<Text>(), "00:00:00", CommonData::m_cTextInfoDialogText, 100);
    m_pLabelCountdown->setName("Label_Countdown");
    m_pLabelCountdown->setPosition(closeButton->parent()->size().center());
    closeButton->parent()->addChild(m_pLabelCountdown);
    letterWatchButton();
    upPanelList1BtnInfo();
    return true;
}

bool UIFree::initPanelInfo()
{
    setBodyText("Label_Content", "reward_video");
    m_pPanelList1 = widget("Panel_List1");
    m_pProgressBar = widget<LoadingBar>("ProgressBar");
    m_pImageLife = widget("Image_Reward_0");
    m_pImageWild = widget("Image_Reward_1");
    m_pButtonClaim = setButtonTitle(bind("Button_Claim", [this] { request(Request::Claim); }), localized("claim"));
    m_pButtonWatch = bind("Button_Watch", [this] { request(Request::Watch); });
    return m_pPanelList1 && m_pProgressBar && m_pImageLife && m_pImageWild && m_pButtonClaim && m_pButtonWatch;
}

// The two lines hang on the empty title, so that they swell with the button when it is pressed.
void UIFree::letterWatchButton()
{
    TextLabel* title = m_pButtonWatch->title();
    title->setPosition(m_pButtonWatch->size().center());
    title->setCascadesOpacity(true);
    addButtonText(title, "Label_ButtonText", "free_coin_watch_ad", 55)->setPosition(0, 40);

    Text* upTo = addButtonText(title, "Label_UpTo", "free_coin_up_to", 45);
    Sprite* coins = Sprite::fromFrame("free_coins_gold.png");
    // Brings the icon to a height of 64 whatever its picture's size: one 128 high is scaled by
    // 0.5.
    if (coins)
        coins->setScale(64 / coins->size().height);
    Text* amount =
        setNumberLabel(make<Text>(), std::to_string(CoinBands::mostCoins()), CommonData::m_cTextInfoButtonGreen, 45);
    amount->setName("Label_MostCoins");
    title->addChild(coins);
    title->addChild(amount);
    // Arranged last, when the three parts have their final text and scale, as a row centred 22
    // below the title's origin.
    tarv::Tools::adjustMidNodePoint(Rect{0, -22, 0, 0}, true, 0, {{upTo, 0}, {coins, 8}, {amount, 4}});
}

void UIFree::upPanelList1BtnInfo()
{
    const bool isDayOver = countToday() >= kCountPerDay;
    m_pImageNight->setVisible(isDayOver);
    m_pLabelCountdown->setVisible(isDayOver);
    // The rest of the panel does not matter once the day is over, so its state is left as it was.
    if (isDayOver) {
        m_pPanelList1->setVisible(false);
        const double secondsLeft = UserData::getInstance()->getTimeToNight();
        m_pLabelCountdown->setText(UITools::getTimeString(static_cast<float>(secondsLeft)));
        return;
    }

    // Position within the present round: a count of 4 fills the bar to 80 per cent, 5 fills it and
    // offers the claim, and 6 starts again at 0 for the second prize.
    const int watched = countToday() % kCountPerPrize;
    m_pProgressBar->setPercent(100.0f * static_cast<float>(watched) / kVideosPerPrize);
    m_pImageLife->setVisible(!isLifeClaimed());
    m_pImageWild->setVisible(isLifeClaimed());
    // The remainder lies between 0 and 5, so exactly one of the two buttons is visible.
    m_pButtonWatch->setVisible(watched < kVideosPerPrize);
    m_pButtonClaim->setVisible(watched == kVideosPerPrize);
}

void UIFree::request(Request request)
{
    // Presses within 0.2 seconds of an accepted one are dropped, so a double tap makes a single
    // request.
    if (m_fCooldown > 0)
        return;
    m_eRequest = request;
    m_fCooldown = kCooldown;
}

void UIFree::upLoading(float elapsed)
{
    // Repeated on each call to keep the countdown running.
    if (countToday() >= kCountPerDay)
        upPanelList1BtnInfo();
    // Stops at 0, the value at which request accepts presses again.
    m_fCooldown = std::max(0.0f, m_fCooldown - elapsed);

    // The request is cleared before it is acted on, so each is carried out once.
    switch (std::exchange(m_eRequest, Request::None)) {
    case Request::Claim:
        claimPrize();
        break;
    case Request::Watch:
        Handler_Advertise::ZEMB_showRewardVideoAds();
        break;
    case Request::Close:
        close();
        break;
    case Request::None:
        break;
    }
}

void UIFree::claimPrize()
{
    if (isDialogShown(CommonData::m_sUIFreeLotteryName))
        return;
    // The prize is chosen before the count is raised below, which would turn the first prize into
    // the second. At 5 the life prize is paid and the count becomes 6; at 11 the wild card is paid
    // and the day ends at 12.
    const auto [kind, count] = isLifeClaimed() ? kSecondPrize : kFirstPrize;
    creditGoods(kind, count);
    UITools::playThrowAnimation(this, kind, {tarv::Tools::getRelativePosition(m_pButtonClaim, this), {}}, 5, 900);

    UserData* player = UserData::getInstance();
    player->addShowRewardVedioCount();
    upPanelList1BtnInfo();
    player->savaData();
}

void UIFree::playVedioComplete(const void* result)
{
    // A video that does not count as watched earns neither progress nor a lottery.
    if (!Handler_Advertise::getIsWatched(result))
        return;
    UserData* player = UserData::getInstance();
    Handler_Analytics::TriggerAnEvent(ANALYTICS_EVENT::WatchRewardVideo);
    // The count is raised and saved before the lottery opens, so the bar's progress does not
    // depend on what happens there.
    player->addShowRewardVedioCount();
    player->savaData();
    upPanelList1BtnInfo();
    tarv::UIManager::getInstance()->showDialog(UIFreeLottery::create());
    player->addPlayRewardAdsCount();
}
