/*
 * Starts the game by counting through numbered steps, at most one for each call of `upLoading`.
 * Nothing advances until the content load has reported success. `getIsHeld` can then keep the
 * counter below a step, which is tried again on the next call, while `runStep` does the work of
 * the few numbers that have any. The first screen is built in one step and kept in
 * `m_pSelectLevel` until `gotoMainGame` hands it over.
 */
#include "screens/map/UILoading.h"

#include "board/data/GameData.h"
#include "board/data/GamePlayData.h"
#include "board/debug/HelloWorld.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/ScopedPixelFormat.h"
#include "engine/scene/View.h"
#include "engine/ui/LoadingBar.h"
#include "framework/screen/UIManager.h"
#include "platform/JniAbout.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/level/LevelExits.h"
#include "screens/map/UISelectLevel.h"
#include "screens/map/account/Account.h"

using namespace engine;
using tarv::JniAbout;

namespace {

constexpr const char* kBackground = "ui/bg/loading.jpg";
constexpr float kProgressDrop = 300;

/// The order matters: signing in needs the connection that comes with the network time, the save needs the user and
/// the task table, the language is in the save, and the map labels itself as it is built.
enum Step
{
    // The counter starts at -10, so this step falls before the progress bar exists. Numbers that
    // are not listed here only move the percentage on.
    LoadSheet = -5,
    ShowProgress = 0,
    AwaitNetTime = 3,
    SignIn = 10,
    AwaitSignIn = 11,
    LoadPlayer = 21,
    SetLanguage = 61,
    BuildMap = 71,
    OpenMap = 101,
    Done = 102,
};

void loadPlayer()
{
    // A sign-in that failed or outlasted the wait is settled here. The guest has to be chosen
    // before `loadData`, because that choice decides whose save is continued.
    if (!isSignedIn())
        continueAsGuest();
    TaskManager::getInstance()->init();
    UserData::getInstance()->loadData();
}

tarv::UILayer* buildFirstScreen()
{
    if (isLevelTest())
        return HelloWorld::create();
    return UISelectLevel::build(UISelectLevel::Arrival::Launch);
}

} // namespace

UILoading::~UILoading()
{
    textures().remove(kBackground);
}

bool UILoading::init()
{
    Handler_Analytics::initTenjin();
    GameData::getInstance()->initWithAsyn([this](bool ok) { m_bIsLoadComplete = ok; }, [](int) {});
    addBackground();
    schedule("upLoading", [this](float elapsed) { upLoading(elapsed); });
    return true;
}

void UILoading::enterStage()
{
    UILayer::enterStage();
    m_cSignIn.start();
}

void UILoading::leaveStage()
{
    m_cSignIn.stop();
    UILayer::leaveStage();
}

void UILoading::addBackground()
{
    const ScopedPixelFormat fullColor(PixelFormat::Rgba8888);
    if (Sprite* picture = Sprite::fromFile(kBackground)) {
        // Only the width is fitted, and the height follows in proportion: a view 1280 wide and a
        // picture 640 wide give a scale of 2 for both.
        picture->setScale(view().visibleSize().width / picture->size().width);
        picture->setPosition(view().visibleRect().center());
        addChild(picture);
    }
}

void UILoading::upLoading(float elapsed)
{
    // The cap lets the counter rest at `Done`, where `runStep` does nothing. Without it nothing
    // would bound the number; with it `OpenMap` is still passed just once.
    const int step = std::min<int>(m_nLoadingStep + 1, Done);
    if (!m_bIsLoadComplete || getIsHeld(step, elapsed))
        return;
    m_nLoadingStep = step;
    showProgress(step);
    runStep(step);
}

bool UILoading::getIsHeld(int step, float elapsed)
{
    if (step == AwaitNetTime)
        return !JniAbout::getInstance()->getIsAsynaTimeOver();
    if (step != AwaitSignIn)
        return false;
    // Time is added only while the counter stands just below `AwaitSignIn`, so neither the content
    // load nor the network time uses up the patience. After 10 seconds the step is let through
    // without an answer.
    m_fSignInWait += elapsed;
    return !m_cSignIn.getIsOver() && m_fSignInWait < kAccountPatience;
}

void UILoading::runStep(int step)
{
    switch (step) {
    case LoadSheet:
        UITools::addSpriteAndTexture("ui/UI/UI");
        break;
    case ShowProgress:
        initProgress();
        break;
    case SignIn:
        JniAbout::getInstance()->loginAuto();
        break;
    case LoadPlayer:
        loadPlayer();
        break;
    case SetLanguage:
        GameData::getInstance()->setLanguageByName(UserData::getInstance()->getSelectLanagerName());
        break;
    case BuildMap:
        m_pSelectLevel = buildFirstScreen();
        break;
    case OpenMap:
        gotoMainGame();
        break;
    default:
        break;
    }
}

void UILoading::initProgress()
{
    Widget* panel = findWidget(addLayout(this, "UILoading"), "Panel_Progress");
    if (!panel)
        return;
    panel->setVisible(true);
    // The panel is centred by its size and then lowered. In a view of 1280 by 720, a panel of 400
    // by 100 lands at (440, 10).
    panel->setPosition(view().visibleSize().center() - panel->size().center() - Vec2{0, kProgressDrop});

    m_pLoadingBar = findWidget<LoadingBar>(panel, "ProgressBar");
    m_pLabelProgress = findWidget<Text>(panel, "Label_Progress");
    if (m_pLabelProgress) {
        m_pLabelProgress->setOutline(kBlack, 1);
        m_pLabelProgress->setShadow();
    }
    // `upLoading` calls `showProgress` before `runStep`, when the label and the bar were not there
    // yet, so the first value has to be set here.
    showProgress(0);
}

void UILoading::showProgress(int percent)
{
    if (!m_pLoadingBar || !m_pLabelProgress)
        return;
    m_pLabelProgress->setText(std::to_string(percent) + "%");
    m_pLoadingBar->setPercent(static_cast<float>(percent));
}

void UILoading::gotoMainGame()
{
    if (auto* map = dynamic_cast<UISelectLevel*>(m_pSelectLevel.get())) {
        GamePlayData::getInstance()->resetInterCard();
        map->playShowDailyReward(0);
    }
    // The member is emptied, but the reference that `std::exchange` returns lives to the end of
    // the statement and so holds the layer throughout the call.
    tarv::UIManager::getInstance()->openScene(std::exchange(m_pSelectLevel, {}).get());
}
