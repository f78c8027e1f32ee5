/*
 * Runs the bars that the maps have in common. initBars loads the layout, finds its widgets, binds
 * the buttons and places the titles; enterStage ties messages to the methods that refresh them and
 * starts the music. Clicks bound here pass through guarded, which asks getIsCanClick when the
 * click comes. The title heights that placeTitles records are the base for each change of
 * language, so initBars must have succeeded before upGameLanguage runs.
 */
#include "screens/map/bars/MapScreen.h"

#include "board/data/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "engine/ui/ImageView.h"
#include "framework/screen/UIManager.h"
#include "framework/screen/UIScene.h"
#include "framework/sound/MusicManager.h"
#include "framework/sound/PlaySound.h"
#include "progress/player/UserData.h"
#include "screens/map/account/AvatarPicture.h"
#include "screens/map/pets/UIPets.h"
#include "screens/map/settings/UIGameSetting1.h"
#include "screens/map/tasks/UITask.h"
#include "screens/rewards/free/UIFree.h"
#include "screens/rewards/store/UIShop.h"

using namespace engine;

namespace {

constexpr float kMusicPeriod = 70;
constexpr Vec2 kSlotTitlePlace{120, 52};

void titleInWood(Button* button, const std::string& font, const std::string& text, int fontSize)
{
    button->title()->setFont(font);
    button->setTitle(text);
    UITools::setButtonInfo(button, CommonData::m_cTextInfoWoodButton, fontSize);
}

void playMapMusic()
{
    tarv::MusicManager::getInstance()->playMusic(Sound::MapMusic, false);
}

} // namespace

void MapScreen::enterStage()
{
    UILayer::enterStage();
    observe(CommonData::m_sMessageUpLanguage, [this](void*) { upGameLanguage(); });
    observe(CommonData::m_sMessageUpTaskButton, [this](void*) { upTaskButton(); });
    observe(CommonData::m_sMessageUpFreeButton, [this](void*) { upFreeButton(); });
    observe(CommonData::m_sMessageUpPetButton, [this](void*) { upPetButton(); });
    observe(CommonData::m_sMessageUpCoin, [this](void* object) { upUserCoin(object); });
    observe(CommonData::m_sMessageUpHead, [this](void*) { upImageHead(); });
    observe(tarv::UIManager::g_sMessageDialogClose, [this](void* dialog) {
        // The cast from void* checks nothing, so whoever posts this message must pass a
        // tarv::UIDialog pointer. Without one, the message is ignored.
        if (dialog)
            upUIPosition(static_cast<tarv::UIDialog*>(dialog)->name());
    });
    // The music starts at once and is started again every 70 seconds.
    run(repeatForever(sequence(call(playMapMusic), delay(kMusicPeriod))));
}

void MapScreen::leaveStage()
{
    // The handlers hold a bare pointer to the map, so they must go when it leaves. This also drops
    // those that a derived map has added through observe.
    notifications().forgetAll(this);
    UILayer::leaveStage();
}

void MapScreen::observe(const char* message, std::function<void(void*)> handler)
{
    notifications().observe(this, message, std::move(handler));
}

bool MapScreen::initBars(const std::string& layout, int z)
{
    m_pRootWidget = addLayout(this, layout);
    // The only check for missing widgets: the steps below use the pointers without testing them
    // again.
    if (!m_pRootWidget || !findBarWidgets())
        return false;
    m_pRootWidget->setZ(z);
    for (const char* name : {"Panel_Top", "Panel_Bottom"}) {
        if (Widget* bar = findWidget(m_pRootWidget, name))
            bar->setSize({view().visibleSize().width / UITools::g_fWinScale, bar->size().height});
    }

    bindBarButtons();
    placeTitles();
    for (Text* label : {m_pLabelCoin, m_pLabelDiamond})
        UITools::setTextInfo(label, {.hasOutline = true, .outlineColor = {255, 0, 0}, .outlineSize = 5});
    showBadge(m_pButtonSlot, false);
    // Hidden until setButtonState opens them, which also switches their touch on.
    for (Button* button : {m_pButtonTask, m_pButtonFree, m_pButtonPets, m_pButtonSlot})
        button->setVisible(false);
    return true;
}

bool MapScreen::findBarWidgets()
{
    const auto find = [this]<typename T>(T*& widget, const char* name) {
        widget = findWidget<T>(m_pRootWidget, name);
        return widget != nullptr;
    };
    // The chain stops at the first widget that is missing, and the members after it stay null.
    return find(m_pButtonSeting, "Button_Seting") && find(m_pImageCoinBg, "Image_Coin_Bg") &&
           find(m_pImageCoin, "Image_Coin") && find(m_pLabelCoin, "Label_Coin") &&
           find(m_pButtonBuyCoin, "Button_BuyCoin") && find(m_pLabelDiamond, "Label_Diamond") &&
           find(m_pButtonBuyDiamond, "Button_BuyDiamond") && find(m_pButtonPets, "Button_Pets") &&
           find(m_pButtonTask, "Button_Task") && find(m_pButtonFree, "Button_Free") &&
           find(m_pButtonSlot, "Button_Slot") && find(m_pButtonMoreGame, "Button_MoreGame");
}

void MapScreen::bindBarButtons()
{
    // Dialogs are created inside the action, so a click that the guard refuses creates nothing.
    bindGuarded(m_pButtonSeting, [this] { openMapDialog(UIGameSetting1::create()); });
    bindGuarded(m_pButtonMoreGame, UITools::openMoreGame);
    bindGuarded(m_pButtonTask, [this] { openMapDialog(UITask::create(true)); });
    bindGuarded(m_pButtonFree, [this] { openMapDialog(UIFree::create()); });
    bindGuarded(m_pButtonPets, [this] {
        playEffect(Sound::PetsOpen);
        openMapDialog(UIPets::create());
    });

    const auto openShop = [this] { openMapDialog(UIShop::create()); };
    bindGuarded(m_pButtonBuyCoin, openShop);
    // The coin background is a plain widget, which bindGuarded does not take, so its touch is
    // switched on and its handler guarded by hand.
    m_pImageCoinBg->setTouchEnabled(true);
    m_pImageCoinBg->setOnClick(guarded(openShop));
}

void MapScreen::bindGuarded(Button* button, std::function<void()> action)
{
    bindButton(button, guarded(std::move(action)));
}

bool MapScreen::getIsCanClick() const
{
    return m_bIsInitComplete && !isDialogShown() && parent() == tarv::UIManager::getInstance()->getNowScene();
}

std::function<void()> MapScreen::guarded(std::function<void()> action) const
{
    // The state is read at each click and not when binding, so buttons can be bound while
    // m_bIsInitComplete is still false. The returned function holds a bare pointer to the map and
    // must not outlive it.
    return [this, action = std::move(action)] {
        if (getIsCanClick())
            action();
    };
}

void MapScreen::placeTitles()
{
    // These moves are relative, so a second run on the same layout would shift the titles again.
    moveTitle(m_pButtonTask, kTaskTitleOffset);
    moveTitle(m_pButtonFree, kFreeTitleOffset);
    moveTitle(m_pButtonSlot, kTitleOffset);
    moveTitle(m_pButtonPets, kTitleOffset);
    moveTitle(m_pButtonMoreGame, {0, -40});
    for (Button* button : {m_pButtonFree, m_pButtonSlot, m_pButtonPets, m_pButtonMoreGame})
        outlineTitle(button);
    // Recorded after the offsets and before any lift. A title moved from 80 to 16 is shown at 21
    // with a lift of 5, and at 21 again after the next change of language, not at 26.
    m_fFreeTitleY = m_pButtonFree->title()->y();
    m_fTaskTitleY = m_pButtonTask->title()->y();
}

void MapScreen::setButtonState(Button* button, bool isOpen)
{
    button->setVisible(isOpen);
    button->setTouchEnabled(isOpen);
}

void MapScreen::outlineTitle(Button* button)
{
    button->title()->setShadow();
    button->title()->setOutline(kBlack);
}

void MapScreen::moveTitle(Button* button, Vec2 offset)
{
    button->title()->setPosition(button->title()->position() + offset);
}

void MapScreen::upGameLanguage()
{
    const GameData* data = GameData::getInstance();
    const auto lift = static_cast<float>(data->getReviseHeight());
    // Each number keeps its text; only its style is set anew.
    for (Text* label : {m_pLabelCoin, m_pLabelDiamond})
        setNumberLabel(label, label->text(), CommonData::m_cTextInfoUserInfo);

    titleInWood(m_pButtonFree, data->getFontName(), localized("free_coin_name"), 40);
    m_pButtonFree->title()->setY(m_fFreeTitleY + lift);
    titleInWood(m_pButtonMoreGame, data->getFontName(), localized("more_game_name"), 30);
    titleInWood(m_pButtonTask, data->getFontName(), localized("task_name"), 40);
    m_pButtonTask->title()->setY(m_fTaskTitleY + lift);
    titleInWood(m_pButtonSlot, data->getNumFontName(), "Slot", 55);
    // A fixed place, which replaces the one that placeTitles gave this title.
    m_pButtonSlot->title()->setPosition(kSlotTitlePlace);
    m_pButtonPets->title()->setVisible(false);
}

void MapScreen::upUserCoin(const void* object)
{
    // The balance is read from UserData; the message's object is only handed on to the counter.
    m_cCoins.follow(UserData::getInstance()->getCurrentCoin(), object);
}

void MapScreen::upUserDiamond(const void* object)
{
    m_cDiamonds.follow(UserData::getInstance()->getCurrentDiamond(), object);
}

void MapScreen::upImageHead()
{
    showChosenAvatar(m_pImageHead);
}
