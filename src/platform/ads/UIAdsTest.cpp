/*
 * Builds a test dialog with a message line and two groups of buttons, one button per network in
 * each. A reward button sets a message and requests a video; the result arrives as a notification
 * and is shown behind that message. `update` brings a new message to the screen on the next frame
 * by comparing it with the one last shown. The native buttons change nothing but their own state
 * and the message.
 */
#include "platform/ads/UIAdsTest.h"

#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/screen/UIManager.h"
#include "platform/ads/Handler_Advertise.h"

#include <array>

using namespace engine;

namespace {

// Same order as `ADS_PLATFORM_TYPE`. The index is stored as each button's user number and gives
// its label.
constexpr std::array kNetworks{"Google",   "Facebook", "Unity",    "Charboost", "Vungle",
                               "Applovin", "Google_M", "Google_L", "Facebook_H"};

constexpr float kMargin = 20;
constexpr Color kShade{0, 0, 0, 100};
constexpr float kPanelHeight = 1690;
constexpr float kRewardY = 1490;
// Comes to 830, and the message line below to 170. Larger values are higher on the panel.
constexpr float kNativeY = kRewardY - 660;
constexpr float kMessageY = kRewardY - 1320;
constexpr float kTextSize = 72;

constexpr Size kButtonSize{200, 85};
constexpr int kButtonsPerRow = 5;
constexpr float kRowSpacing = 100;

Text* addText(Node* panel, const std::string& words, Vec2 position)
{
    auto* text = make<Text>(words, "", kTextSize);
    text->setPosition(position);
    panel->addChild(text);
    return text;
}

Button* addButton(Node* panel, const std::string& name, const std::string& title, Vec2 position)
{
    auto* button = make<Button>(Picture::file("ui/GUI/button.png"));
    button->setName(name);
    button->setSize(kButtonSize);
    button->setTitle(title);
    button->title()->setFontSize(40);
    button->setZoomsOnPress(true);
    button->setPosition(position);
    panel->addChild(button);
    return button;
}

// Reads back the index that `addSection` stored in the button.
int networkOf(const Widget* button)
{
    return static_cast<int>(button->userNumber());
}

} // namespace

bool UIAdsTest::init()
{
    if (!UIDialog::init())
        return false;
    const Rect visible = view().visibleRect();
    const float width = visible.size.width - 2 * kMargin;

    auto* list = make<ListView>();
    list->setSize({width, visible.size.height});
    list->setPosition(visible.origin + Vec2{kMargin, 0});
    list->setFill(kShade);
    addChild(list);

    m_pPanel = make<Panel>();
    m_pPanel->setSize({width, kPanelHeight});
    list->addChild(m_pPanel);

    // `addSection` takes its column width from the panel, so the panel must have its size by now.
    addSection("Reward", "Reward Vedio:", kRewardY, &UIAdsTest::clickRewardButton);
    addSection("Native", "Native:", kNativeY, &UIAdsTest::clickNativeButton);
    m_pMessageText = addText(m_pPanel, "", {width / 2, kMessageY});
    m_pMessageText->setName("Label_Message");
    addButton(m_pPanel, "Button_Close", "X", {kButtonSize.width / 2 + 10, kMessageY})->setOnClick([this] {
        clickCloseButton();
    });
    // Comes after the message text is made, since `update` writes to it.
    scheduleUpdate();
    return true;
}

void UIAdsTest::addSection(const std::string& name, const std::string& title, float y, Click onClick)
{
    addText(m_pPanel, title, {0, y})->setAnchor({0, 0.5f});
    const float columnWidth = m_pPanel->size().width / kButtonsPerRow;
    for (int network = 0; network < std::ssize(kNetworks); ++network) {
        const int row = network / kButtonsPerRow;
        // Centres the button in its column, with the first row one spacing below the title. For
        // network 7 in the reward section, row is 1 and column 2; on a panel 1000 wide, columns
        // are 200 wide, so x is 500 and y is 1490 - 200 = 1290.
        const Vec2 position{(static_cast<float>(network % kButtonsPerRow) + 0.5f) * columnWidth,
                            y - static_cast<float>(row + 1) * kRowSpacing};
        Button* button = addButton(m_pPanel, name + "_" + getPlatForm(network), getPlatForm(network), position);
        button->setUserNumber(network);
        button->setOnClick([this, onClick](Widget* sender) { (this->*onClick)(sender); });
    }
}

std::string UIAdsTest::getPlatForm(int network)
{
    // An index outside the table gives an empty name instead of reading past its end.
    return network >= 0 && network < std::ssize(kNetworks) ? kNetworks[static_cast<std::size_t>(network)] : "";
}

void UIAdsTest::enterStage()
{
    UIDialog::enterStage();
    notifications().observe(this, Handler_Advertise::g_sMessageWatchComplete,
                            [this](void* object) { onWatchVedioResult(object); });
}

void UIAdsTest::leaveStage()
{
    // The observer holds a bare `this`, so it has to be dropped before the dialog goes away.
    notifications().forgetAll(this);
    UIDialog::leaveStage();
}

void UIAdsTest::update(float)
{
    if (m_sMessage != m_sShownMessage)
        showToast(m_sMessage);
    m_sShownMessage = m_sMessage;
}

void UIAdsTest::keyOnRelease(tarv::KEY_CODE key)
{
    if (key == tarv::KEY_CODE::Back)
        clickCloseButton();
}

void UIAdsTest::showToast(const std::string& text)
{
    m_pMessageText->setText(text);
}

// An answer that comes before the next frame must not be overwritten by the request's own message.
void UIAdsTest::onWatchVedioResult(void* object)
{
    m_sShownMessage = m_sMessage;
    // The ending is added only to the displayed text. `m_sMessage` stays as it was, so a further
    // answer gives "--Succ" or "--Faile" once, not a growing chain.
    showToast(m_sMessage + (Handler_Advertise::getIsWatched(object) ? "--Succ" : "--Faile"));
}

// The button only labels the request: the networks are asked in their usual order.
void UIAdsTest::clickRewardButton(Widget* sender)
{
    m_sMessage = "Show Reward Vedio :" + getPlatForm(networkOf(sender));
    Handler_Advertise::ZEMB_showRewardVideoAds();
}

void UIAdsTest::clickNativeButton(Widget* sender)
{
    // The button's user text serves as its switch: the first click finds it empty, stores "true"
    // and reports Show; the second clears it and reports Hide.
    const bool shows = sender->userText().empty();
    sender->setUserText(shows ? "true" : "");
    m_sMessage = (shows ? "Show Native :" : "Hide Native :") + getPlatForm(networkOf(sender));
}

void UIAdsTest::clickCloseButton()
{
    tarv::UIManager::getInstance()->closeDialog(this);
}
