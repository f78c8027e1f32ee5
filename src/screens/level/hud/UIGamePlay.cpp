/*
 * Sets up the layer of bars, counters and buttons around the board, moves its rolling counters on
 * each frame, and opens the shop, settings and end dialogs over it. The layout is loaded first,
 * because the set-up steps look up their widgets in it. Messages about language and coins reach
 * the layer only between its entering and leaving the stage.
 */
#include "screens/level/UIGamePlay.h"

#include "board/GameQuillacre.h"
#include "board/data/GameData.h"
#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "screens/common/GameDialog.h"
#include "screens/level/UIGameEnd.h"
#include "screens/level/hud/CardInspector.h"
#include "screens/map/settings/UIGameSetting2.h"
#include "screens/rewards/store/UIShop.h"

using namespace engine;

namespace {

constexpr int kInspectorDepth = GameQuillacre::g_nNoUseCardZOrder + 1000;

} // namespace

bool UIGamePlay::init(GameQuillacre* game)
{
    m_pGame = game;
    m_pRootNode = addLayout(this, "UIGamePlay");
    if (!m_pRootNode || !UILayer::init())
        return false;

    // This has to come first: it finds m_pTopPanel, in which initComboMeter then looks for the
    // slots and reward pictures.
    initBars();
    initCounters();
    initComboMeter();
    initGameEndButton();
    initReverseButton();
    initGiveCardPanels();
    initPropPanels();
    if (CommonData::m_bIsDebug && CommonData::m_bIsShowInfo)
        addChild(make<CardInspector>(game), kInspectorDepth);

    scheduleUpdate();
    observeMessages();
    // Sets fonts and a button title, so it has to wait until the set-up steps above are through.
    upGameLanguage();
    return true;
}

void UIGamePlay::update(float elapsed)
{
    m_pGame->getActionManager()->updata(elapsed);
    upCoin(elapsed);
    upTempCoin(elapsed);
    upScore(elapsed);
}

Node* UIGamePlay::getAnimationRoot() const
{
    return m_pRootNode;
}

void UIGamePlay::setCanTouch(bool on, Widget* keep)
{
    for (const char* name : {"Image_Coin_Bg", "Button_BuyCoin", "Button_Seting", "Button_GameEnd", "Button_Reverse",
                             "Panel_GiveCard", "Panel_GiveCardADS", "Button_GiveWild", "Button_GiveVolcanic"}) {
        // Each name has to exist in the layout, as the widget is used at once. When touch is
        // switched off, keep is the one button of this list that stays live; when it is switched
        // on, keep makes no difference.
        Widget* button = findWidget(m_pRootNode, name);
        button->setTouchEnabled(on || button == keep);
    }
}

void UIGamePlay::initBars()
{
    const Size visible = view().visibleSize();
    m_pTopPanel = findWidget(m_pRootNode, "Panel_Top");
    m_pTopPanel->setSize({visible.width, m_pTopPanel->size().height});
    // The height stays as the layout has it and gives the position: a bar 150 high on a visible
    // height of 1080 is placed at 930.
    m_pTopPanel->setPosition(0, visible.height - m_pTopPanel->size().height);
    m_pBottomPanel = findWidget(m_pRootNode, "Panel_Bottom");
    m_pBottomPanel->setSize({visible.width, m_pBottomPanel->size().height});
    m_pBottomPanel->setPosition(0, 0);

    Widget* coinBox = findWidget(m_pTopPanel, "Image_Coin_Bg");
    coinBox->setTouchEnabled(true);
    coinBox->setOnClick([this] { openShop(); });
    bindButton(findWidget<Button>(m_pTopPanel, "Button_BuyCoin"), [this] { openShop(); });
    bindButton(findWidget<Button>(m_pTopPanel, "Button_Seting"), [this] { openSettings(); });
}

void UIGamePlay::observeMessages()
{
    // The callbacks hold this, so they are registered on entering and dropped on leaving.
    // Observing once in init would not be enough, since leaving forgets the observers and a second
    // entry would find none.
    setOnEnter([this] {
        notifications().observe(this, CommonData::m_sMessageUpLanguage, [this](void*) { upGameLanguage(); });
        notifications().observe(this, CommonData::m_sMessageUpCoin, [this](void*) { upUserCoin(); });
    });
    setOnExit([this] { notifications().forgetAll(this); });
}

void UIGamePlay::upGameLanguage()
{
    for (Text* label : {m_pCoinLabel, findWidget<Text>(m_pTopPanel, "Label_TempCoinName"), m_pTempCoinLabel,
                        m_pReversePrice, m_pGiveCardPrice, m_pWildCount, m_pVolcanicCount})
        label->setFont(GameData::getInstance()->getNumFontName());
    setButtonTitle(m_pGameEndButton, localized("game_end"), CommonData::m_cTextInfoButtonGreen, 45);
}

void UIGamePlay::openShop()
{
    // A tap while a dialog is up is dropped, so dialogs opened from the bars do not pile up.
    if (!isDialogShown())
        openDialog(UIShop::create(), m_pRootNode);
}

void UIGamePlay::openSettings()
{
    if (!isDialogShown())
        openDialog(UIGameSetting2::create(), m_pRootNode);
}

void UIGamePlay::giveUp()
{
    if (m_pGame->getIsGameOver())
        return;
    // Set before the dialog opens, so a second tap stops at the check above, as does a tap after
    // the level has ended in another way.
    m_pGame->setIsGameOver(true);
    openEndDialog();
}

void UIGamePlay::openEndDialog()
{
    // Does not ask whether a dialog is up, so an open shop or settings dialog does not hold back
    // the end of the level.
    openDialog(UIGameEnd::create(), m_pRootNode);
}
