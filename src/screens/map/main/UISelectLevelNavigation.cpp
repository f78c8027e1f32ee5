/*
 * Lays out the page of levels and moves the avatar and the player between them. initMapInfo
 * chooses the scene, takes its page, places the avatar and scrolls to it. A click goes through
 * clickLevelButton, with a hop if the avatar belongs to another level, and on to openLevel. After
 * a level, playNext turns the flags in UserData into m_eNextGameStep, which takeNextGameStep later
 * carries out as a press on a button. Buttons and avatar both carry their level as the user
 * number.
 */
#include "board/data/GamePlayData.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "progress/map/SetLevelManager.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/level/UIGameReady.h"
#include "screens/map/UISelectLevel.h"
#include "screens/map/tasks/UITask.h"
#include "screens/rewards/lottery/UILottery.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr const char* kAvatarName = "select_sprite";
constexpr const char* kHeadName = "head";
constexpr int kAvatarZ = 10000;
// Seconds during which further clicks on levels are ignored; upInfo counts them down.
constexpr float kClickDelay = 0.6f;
/// How far beyond the page the avatar waits when its level is on another one.
constexpr float kOffPage = 200;
constexpr float kOffScreen = 100;
constexpr float kHopHeight = 300;

int levelOf(const Node* node)
{
    return static_cast<int>(node->userNumber());
}

/// The scene that ends with this level, or 0.
int sceneEndingAt(int level)
{
    // With last levels 20, 40 and 60, level 40 is found at index 1 and gives scene 2, while level
    // 41 gives 0.
    const auto& lastLevels = CommonData::m_nMaxLevels;
    const auto found = std::ranges::find(lastLevels, level);
    return found == lastLevels.end() ? 0 : static_cast<int>(found - lastLevels.begin()) + 1;
}

/// "Next" after the last level of a page turns the page instead.
void moveOnToNextScene(UserData& player)
{
    const int level = player.getCurrentSelectLevel();
    const int scene = sceneEndingAt(level);
    if (!player.getIsWillGotoNextLevel() || scene == 0)
        return;
    // After the last scene there is no page to turn to: the scene stays and the flag is left for
    // playNext.
    player.setNowSelectScene(std::min(scene + 1, CommonData::m_nMaxScene));
    if (scene == CommonData::m_nMaxScene)
        return;
    // Cleared so that playNext does not advance once more on the new page. The direction set below
    // makes scrollToCurrentLevel begin at the page's left end.
    player.setIsWillGotoNextLevel(false);
    player.setCurrentSelectLevel(level + 1);
    GamePlayData::getInstance()->setGotoOtherScene(1);
}

Node* makeAvatar(int level)
{
    auto* avatar = make<Sprite>();
    avatar->showFrame("map_avatar.png");
    avatar->setName(kAvatarName);
    // Anchored at the middle of its lower edge, so its position is the point it stands on.
    avatar->setAnchor({0.5f, 0});
    avatar->setUserNumber(level);

    auto* head = make<ImageView>();
    head->setName(kHeadName);
    head->setSize({100, 100});
    head->setPosition(70, 115);
    avatar->addChild(head, 1);
    return avatar;
}

void startBobbing(Node* avatar)
{
    // The present position becomes the centre of the movement, so the avatar must already stand in
    // its place. From a height of 100 it goes to 125, 100, 75 and back to 100 in 4 seconds.
    const Vec2 rest = avatar->position();
    const Vec2 rise{0, 25};
    avatar->run(
        repeatForever(sequence(moveTo(1, rest + rise), moveTo(1, rest), moveTo(1, rest - rise), moveTo(1, rest))));
}

} // namespace

// The page

void UISelectLevel::initBefore()
{
    UserData* player = UserData::getInstance();
    // The active stage can lie beyond the last level that exists, so it is capped to keep the
    // selection on a real one.
    const int level = std::min(player->getActiveStage(), CommonData::m_nMaxLevels.back());
    int scene = 1;
    int farms = 0;
    SetLevel::getInfosWithLevel(level, scene, farms);
    player->setCurrentSelectLevel(level);
    player->setNowSelectScene(scene);
}

void UISelectLevel::initMapInfo()
{
    m_pListView = make<ListView>(ListView::Direction::Horizontal);
    m_pListView->setSize(view().windowSize());
    addChild(m_pListView);

    UserData* player = UserData::getInstance();
    // This may change the selected scene and level, so it has to come before the page is fetched.
    moveOnToNextScene(*player);
    m_pSetLevel =
        SetLevelManager::getInstance()->getSetLevel(player->getNowSelectScene(), player->getStartLevel(), this);
    m_pListView->addChild(m_pSetLevel->getWidget());
    initAvatar();
    scrollToCurrentLevel();
}

void UISelectLevel::initAvatar()
{
    const int level = UserData::getInstance()->getCurrentSelectLevel();
    Widget* page = m_pSetLevel->getWidget();
    // A page can come back from the cache with its avatar still on it. Looking it up by name
    // avoids adding a second one.
    if (!page->childByName(kAvatarName))
        page->addChild(makeAvatar(level), kAvatarZ);
    m_pSelectSprite = page->childByName(kAvatarName);
    m_pImageHead = findWidget<ImageView>(m_pSelectSprite, kHeadName);
    upImageHead();

    if (const Button* button = getButtonWithLevel(level)) {
        setSelectNode(button);
        return;
    }
    // The selected level has no button on this page, so the avatar waits outside: on the right if
    // the level lies ahead, otherwise on the left. A page 3000 wide puts it at 3200 or at -200.
    const bool isAhead = level >= m_pSetLevel->getEndLevel();
    m_pSelectSprite->setPosition(isAhead ? page->size().width + kOffPage : -kOffPage, page->size().height / 2);
}

void UISelectLevel::scrollToCurrentLevel()
{
    GamePlayData* play = GamePlayData::getInstance();
    if (const int direction = play->getGotoOtherScene()) {
        // The direction serves for one page turn and is then cleared. Going forward shows the left
        // end of the new page, going back the right end.
        play->setGotoOtherScene(0);
        m_pListView->jumpToPercent(direction > 0 ? 0 : 100);
    } else if (const Button* button = getButtonWithLevel(UserData::getInstance()->getCurrentSelectLevel())) {
        const float width = view().visibleSize().width;
        // Aims to bring the button to the middle of the screen. With a screen of 1000 and a page
        // of 3000, a button at 1500 gives 0.5, or 50 percent; one at 300 gives -0.1, which is
        // clamped to the left end.
        const float share = (button->x() - width / 2) / (m_pSetLevel->getWidget()->size().width - width);
        m_pListView->jumpToPercent(100 * std::clamp(share, 0.0f, 1.0f));
    }
}

Button* UISelectLevel::getButtonWithLevel(int level) const
{
    return m_pSetLevel->getButtonWithLevel(level);
}

// The avatar

Vec2 UISelectLevel::standingPoint(const Node* button) const
{
    // A level with stars needs more height, so that the avatar stands clear above them.
    const bool hasStars = UserData::getInstance()->getHeightStarCount(levelOf(button)) > 0;
    return tarv::Tools::getRelativePosition(button, m_pSelectSprite->parent()) + Vec2{0, hasStars ? 80.0f : 50.0f};
}

void UISelectLevel::setSelectNode(const Node* button)
{
    m_pSelectSprite->setUserNumber(levelOf(button));
    // Bobbing moves towards fixed points, so an old one would drag the avatar back to its former
    // level if it were not stopped first.
    m_pSelectSprite->stopAllActions();
    m_pSelectSprite->setPosition(standingPoint(button));
    startBobbing(m_pSelectSprite);
}

// An avatar that is far out of sight sets off from just beyond the screen's edge.
void UISelectLevel::hopTo(Node* button)
{
    const Rect visible = view().visibleRect();
    const auto onPage = [this](float x) { return m_pSelectSprite->parent()->toLocal({x, 0}).x; };
    const float startX =
        std::clamp(m_pSelectSprite->x(), onPage(visible.left() - kOffScreen), onPage(visible.right() + kOffScreen));
    const Vec2 end = standingPoint(button);
    // The curve does not reach this height, since it only steers towards it: between two levels of
    // equal height the avatar rises 225, three quarters of the 300.
    const float top = std::max(m_pSelectSprite->y(), end.y) + kHopHeight;
    const float span = end.x - startX;
    // A hop across a full screen width takes 0.9 seconds, one across half of it 0.7.
    const float duration = 0.5f + 0.4f * std::abs(span) / visible.size.width;

    // The number changes at the start of the hop, so another click on the same level no longer
    // asks for a hop and opens it directly.
    m_pSelectSprite->setUserNumber(levelOf(button));
    // This also drops the landing of an earlier hop, so only the level clicked last is opened.
    m_pSelectSprite->stopAllActions();
    m_pSelectSprite->setX(startX);
    // Control points at thirds of the way keep the sideways speed even. Bobbing starts on landing
    // because it takes the position at that moment as its centre.
    m_pSelectSprite->run(sequence(bezierTo(duration, {startX + span / 3, top}, {startX + 2 * span / 3, top}, end),
                                  callWithTarget(startBobbing), call([this, button] { handLevelButton(button); })));
}

// Into a level

void UISelectLevel::clickLevelButton(Node* button)
{
    if (getIsClickDelayed())
        return;
    m_fClickDelay = kClickDelay;
    UserData::getInstance()->setCurrentSelectLevel(levelOf(button));
    if (CommonData::m_bIsPlayLevelAnimation && levelOf(m_pSelectSprite) != levelOf(button))
        hopTo(button);
    else
        openLevel(button);
}

void UISelectLevel::handLevelButton(Node* button)
{
    // Asked again on landing, as a dialog may have opened or the map closed during the hop.
    if (getIsCanClick())
        openLevel(button);
}

void UISelectLevel::openLevel(Node* button)
{
    if (levelOf(button) == UserData::getInstance()->getLotteryLevel())
        m_pSetLevel->openGiftAnimation(button);
    else
        openMapDialog(UIGameReady::create(levelOf(button), false));
}

void UISelectLevel::openLotterLayer()
{
    openMapDialog(UILottery::create());
}

void UISelectLevel::pressLevel(int level)
{
    // Levels without a button on this page are passed over silently.
    if (Button* button = getButtonWithLevel(level))
        clickLevelButton(button);
}

// Back from a level

void UISelectLevel::playNext(float wait)
{
    // At most one thing claims the screen: a queued task dialog puts off the unlock check, which
    // upUIPosition then makes up for.
    const bool isTaskDialogQueued = queueTaskDialog(wait);
    if (!isTaskDialogQueued)
        upUIButtonInfo();
    celebrateNewStage();

    // The flags are moved into m_eNextGameStep and cleared, so the next visit to the map does not
    // repeat them. Going on wins over a retry if both are set.
    UserData* player = UserData::getInstance();
    if (player->getIsWillGotoNextLevel())
        m_eNextGameStep = NextGameStep::NextLevel;
    else if (player->getIsWillRetryLevel())
        m_eNextGameStep = NextGameStep::Retry;
    player->setIsWillGotoNextLevel(false);
    player->setIsWillRetryLevel(false);

    // With nothing in the way the map opens now. Otherwise openEntryDialog or finishUnlock opens
    // it when its turn is over.
    if (!isTaskDialogQueued && !m_bIsPlayUIAnimation) {
        m_bIsCanHandleNextGame = true;
        setInitComplete(true);
    }
    upButtonsAndTitles();
}

bool UISelectLevel::queueTaskDialog(float wait)
{
    GamePlayData* play = GamePlayData::getInstance();
    // The stage must be past the unlock level, not just at it. On the very stage that unlocks
    // tasks, playNext goes on to upUIButtonInfo, which can present the new button.
    const bool isDue = play->getIsShowTask() && TaskManager::getInstance()->getIsHavaTask() &&
                       UserData::getInstance()->getActiveStage() > CommonData::m_nUnlockTaskLevel;
    // Cleared even if no dialog is due, so an old request cannot come up on a later visit.
    play->setIsShowTask(false);
    if (isDue)
        openEntryDialog(wait, [] { return UITask::create(false); });
    return isDue;
}

void UISelectLevel::celebrateNewStage()
{
    UserData* player = UserData::getInstance();
    if (!player->getIsActiveNewStage())
        return;
    player->setIsActiveNewStage(false);
    const int stage = player->getActiveStage();
    // The stage before the new one decides the sound: if it was the last level of a scene, a new
    // farm has been reached.
    playEffect(sceneEndingAt(stage - 1) ? Sound::NewFarm : Sound::NewStage);
    if (m_pSetLevel->getIsCompleteFramLevel(stage))
        player->setHarvestRewardTime(0);
}

void UISelectLevel::takeNextGameStep()
{
    // The order of the tests matters: while an unlock is being presented the flag is not taken, so
    // the step waits instead of being lost.
    if (m_bIsPlayUIAnimation || !std::exchange(m_bIsCanHandleNextGame, false))
        return;
    if (m_eNextGameStep == NextGameStep::NextLevel)
        pressLevel(UserData::getInstance()->gotoNextLevel());
    else if (m_eNextGameStep == NextGameStep::Retry)
        pressLevel(UserData::getInstance()->getCurrentSelectLevel());
}
