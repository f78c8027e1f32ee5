/*
 * Opens the map's feature buttons as the player's stage rises and presents the newest one.
 * upUIButtonInfo compares the stage with the table from getUnlocks; playUIAnimation then shows a
 * large copy that shrinks into place before finishUnlock reveals the real button. The harvest
 * button is followed by a tutorial, which keeps m_bIsPlayUIAnimation set until a harvest is taken.
 * After the other buttons resumeNextGame lets the waiting level step go on at once.
 */
#include "board/data/GameData.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "platform/JniAbout.h"
#include "progress/map/SetLevel.h"
#include "progress/player/UserData.h"
#include "screens/common/Flourishes.h"
#include "screens/map/UISelectLevel.h"
#include "screens/rewards/daily/UIDailyBouns.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kShadeZ = 5000;
constexpr int kSpotlightZ = 5001;
constexpr int kDailyBonusLevel = 15;
constexpr float kUnlockWait = 0.6f;
/// Stands for the next unlock once there is none.
constexpr int kNoFurtherUnlock = 50000;

/// Without the network's time, setting the device's clock would bring a new day.
bool isDailyBonusDue()
{
    const UserData* player = UserData::getInstance();
    return CommonData::m_bIsDebug || (player->getActiveStage() >= kDailyBonusLevel && player->getIsCanClumRewardDay() &&
                                      tarv::JniAbout::getInstance()->getIsAsynNetTime());
}

Action* presentThenDock(Vec2 place)
{
    // The whole show lasts 3.4 seconds: 0.6 of waiting, 0.8 of growing and settling, 1.5 at rest
    // and 0.5 on the way to its place.
    return sequence(delay(kUnlockWait), show(), scaleTo(0.5f, 4), scaleTo(0.3f, 2), delay(1.5f),
                    together(moveTo(0.5f, place), scaleTo(0.5f, 1)), hide());
}

Node* makeMaskAround(Node* hole)
{
    auto* mask = make<ClippingNode>(hole);
    // Inverted, the shade is drawn everywhere except where the hole's own picture is.
    mask->setInverted(true);
    mask->setAlphaThreshold(0.1f);
    mask->addChild(make<ColorLayer>(kBlack.withAlpha(200)));
    return mask;
}

Node* makeArrowDownTo(Vec2 tip)
{
    auto* arrow = make<Sprite>();
    arrow->showFrame("arrow.png");
    // The anchor is the middle of the right edge, which the turn by 90 degrees brings to the
    // bottom, so the arrow's point rests on the given place.
    arrow->setAnchor({1, 0.5f});
    arrow->setScale(0.5f);
    arrow->setRotation(90);
    arrow->setPosition(tip);
    arrow->run(bobForever(40));
    return arrow;
}

} // namespace

void UISelectLevel::playShowDailyReward(float wait)
{
    if (isDailyBonusDue()) {
        openEntryDialog(wait, UIDailyBouns::create);
    } else {
        // An unlock animation may start here. The map then stays closed until finishUnlock opens
        // it.
        upUIButtonInfo();
        if (!m_bIsPlayUIAnimation)
            setInitComplete(true);
    }
    upButtonsAndTitles();
}

// The entries must stay in rising order of level, because upUIButtonInfo searches them by halving,
// and the harvest must stay first, because playRewardTeacher takes the front one. The places are
// where the copies dock, worked out from the visible edges; an entry without a title key shows no
// title.
std::array<UISelectLevel::Unlock, 6> UISelectLevel::getUnlocks() const
{
    const Rect visible = view().visibleRect();
    const auto atBottom = [&](float fromRight, float up) {
        return Vec2{visible.right() - fromRight, visible.bottom() + up};
    };
    return {{
        {m_pButtonHarvest, CommonData::m_nUnlockHarvestLevel, atBottom(211, 140.5f), kHarvestTitleOffset,
         "now_harvest"},
        {m_pButtonTask, CommonData::m_nUnlockTaskLevel, atBottom(489, 127.5f), kTaskTitleOffset, "task_name"},
        {m_pButtonFree, CommonData::m_nUnlockFreeLevel, atBottom(742.5f, 127.5f), kFreeTitleOffset, "free_coin_name"},
        {m_pButtonPets, CommonData::m_nUnlockPetsLevel, {visible.right() - 241.5f, visible.top() - 105.5f}},
        {m_pButtonSlot, CommonData::m_nUnlockSlotLevel, atBottom(1012, 125)},
        {m_pButtonLibra, CommonData::m_nUnlockLibraLevel, atBottom(1292, 132)},
    }};
}

// Of several buttons that have opened since the last time, only the newest is celebrated.
void UISelectLevel::upUIButtonInfo()
{
    UserData* player = UserData::getInstance();
    const int stage = player->getActiveStage();
    const bool isAllOpen = CommonData::m_bIsDebug && CommonData::m_bIsPlayAllLevel;
    const auto unlocks = getUnlocks();
    for (const Unlock& unlock : unlocks)
        setButtonState(unlock.button, isAllOpen || stage >= unlock.level);

    // Finds the first button whose level is above the stage. With levels 5, 10 and 15 and stage 12
    // that is 15, so the button of level 10 is the one to present. At stage 4 nothing is open yet
    // and there is nothing to show.
    const auto firstLocked = std::ranges::upper_bound(unlocks, stage, {}, &Unlock::level);
    if (isAllOpen || firstLocked == unlocks.begin() || !player->getIsShowOpenButtonLevel(stage))
        return;
    // Stored before the animation starts, so that the same button is not presented again.
    player->setShowOpenButtonLevel(firstLocked == unlocks.end() ? kNoFurtherUnlock : firstLocked->level);
    playUIAnimation(*std::prev(firstLocked));
}

void UISelectLevel::playUIAnimation(const Unlock& unlock)
{
    // Holds back takeNextGameStep and keeps playNext and playShowDailyReward from opening the map
    // early.
    m_bIsPlayUIAnimation = true;
    auto* shade = make<ColorLayer>(kBlack.withAlpha(128));
    shade->setVisible(false);
    shade->run(sequence(delay(kUnlockWait), show()));
    addChild(shade, kShadeZ);

    Button* copy = getCopyUIButton(unlock);
    // The real button stays hidden while its copy is on the way, so the two are not seen together.
    unlock.button->setVisible(false);
    copy->setPosition(view().visibleRect().center());
    copy->setScale(0.1f);
    copy->setVisible(false);
    copy->run(sequence(presentThenDock(unlock.place), call([this, button = unlock.button] { finishUnlock(button); }),
                       targeted(shade, hide()), delay(0.5f), removeSelf()));
    addChild(copy, kSpotlightZ);
}

void UISelectLevel::finishUnlock(Button* button)
{
    button->setVisible(true);
    // This unlocks all the bars, so it must come before the tutorial, which locks them again. The
    // tutorial also needs the open gate, as harvestFarm ignores its message without it.
    setInitComplete(true);
    if (button == m_pButtonHarvest)
        playRewardTeacher();
    else
        resumeNextGame();
}

void UISelectLevel::resumeNextGame()
{
    m_bIsPlayUIAnimation = false;
    m_bIsCanHandleNextGame = true;
}

Button* UISelectLevel::getCopyUIButton(const Unlock& unlock) const
{
    auto* copy = static_cast<Button*>(unlock.button->clone());
    // Without a name the copy cannot be mistaken for the original in a search by name.
    copy->setName({});
    copy->setVisible(true);
    copy->setTouchEnabled(false);
    if (unlock.button != m_pButtonHarvest)
        showBadge(copy, false);

    TextLabel* title = copy->title();
    outlineTitle(copy);
    // Placed from the copy's own centre, so the title does not depend on where the language
    // correction has moved the original's.
    title->setPosition(copy->size().center() + unlock.titleOffset);
    title->setVisible(unlock.titleKey != nullptr);
    if (unlock.titleKey) {
        title->setFont(GameData::getInstance()->getFontName());
        title->setText(localized(unlock.titleKey));
    }
    return copy;
}

void UISelectLevel::setButtonUnlockLanguage(Button* button) const
{
    const auto unlocks = getUnlocks();
    const auto unlock = std::ranges::find(unlocks, button, &Unlock::button);
    if (unlock == unlocks.end())
        return;
    button->title()->setTextColor({166, 166, 166});
    if (auto* prompt = findWidget<Text>(button, "LevelPropt")) {
        prompt->setFont(GameData::getInstance()->getFontName());
        prompt->setFontSize(button == m_pButtonFree ? 45 : button == m_pButtonTask ? 35 : 50);
        // The prompt holds a %d for the level: "Level %d" becomes "Level 15" for a button that
        // opens at 15.
        prompt->setText(tarv::StringTools::replace(localized("unlock_prompt"), "%d", std::to_string(unlock->level)));
    }
    if (button == m_pButtonFree || button == m_pButtonTask || button == m_pButtonPets)
        showBadge(button, false);
}

// The harvest tutorial

void UISelectLevel::playRewardTeacher()
{
    // Only a harvest ends the tutorial, so there must be one to take.
    UserData::getInstance()->setHarvestRewardTime(0);
    // The harvest button is locked along with the other bars and has to be released afterwards.
    // The levels on the page have a switch of their own.
    setBarsTouchable(false);
    m_pSetLevel->setCanTouch(false);
    m_pButtonHarvest->setTouchEnabled(true);

    const Unlock harvest = getUnlocks().front();
    Button* hole = getCopyUIButton(harvest);
    // The hole lies at the button's docking place, so the real button shows through the shade.
    hole->setPosition(harvest.place);
    m_pClipNode = makeMaskAround(hole);
    addChild(m_pClipNode, kShadeZ);
    m_pArrowSprite = makeArrowDownTo(harvest.place + Vec2{0, hole->size().height / 2});
    addChild(m_pArrowSprite, kSpotlightZ);
}

void UISelectLevel::removeClipNode()
{
    setBarsTouchable(true);
    m_pSetLevel->setCanTouch(true);
    // The pointers are emptied as well as the nodes removed, since a set m_pClipNode means that a
    // tutorial is running. It must be set when this is called.
    std::exchange(m_pClipNode, nullptr)->removeFromParent();
    std::exchange(m_pArrowSprite, nullptr)->removeFromParent();
}
