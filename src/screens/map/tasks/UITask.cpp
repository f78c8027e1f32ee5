/*
 * Runs the task dialog: it deals tasks into slots, shows each filled slot on a panel, pays claims
 * and swaps panels. TaskManager owns the tasks, so they are looked up by slot each time rather
 * than kept here, and an empty slot gives null. Every update moves the coin counter on and lets
 * the panels follow their tasks, except those being swapped. A claim pays first, then refills the
 * slot, then animates, and that order matters because each step reads what the slot holds at that
 * moment. Two counters track animations: one for idleness, one for claimed panels still on show.
 */
#include "screens/map/tasks/UITask.h"

#include "board/data/GameData.h"
#include "core/time/TimeTools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "framework/tools/Tools.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/common/Goods.h"
#include "screens/map/tasks/TaskWording.h"

using namespace engine;
using tarv::Tools;
using AddType = UITools::AddType;

namespace {

constexpr const char* kFilterSheet = "ui/card/cloud_value";
constexpr float kTopBarHeight = 200;
constexpr float kPanelWidth = 573;

const TaskInfo* taskIn(int slot)
{
    return TaskManager::getInstance()->getTaskInfo(slot);
}

/// The last slot is never dealt to; only a save can bring a task for it.
void dealTask(int slot, int generalAllowance)
{
    UserData* player = UserData::getInstance();
    // The count is raised before the task is created. With an allowance of 3, counts 0 to 2 still
    // deal and 3 does not.
    if (slot == TaskManager::GeneralSlot && player->getTaskCount() < generalAllowance)
        player->addTaskCount(1);
    else if (slot == TaskManager::ExtraSlot && player->getPlusTaskCount() < CommonData::m_nTaskPlusCountDay)
        player->addPlusTaskCount(1);
    else
        return;
    TaskManager::getInstance()->creatTask(slot, tarv::TimeTools::getTimestamp());
}

void replaceTask(int slot)
{
    // Once the allowance is spent nothing new is dealt, and swapPanel then finds the slot without
    // a task.
    TaskManager::getInstance()->resetTaskInfo(slot);
    dealTask(slot, CommonData::m_nTaskCountDay);
}

} // namespace

// A player who comes back to an empty board gets one general task beyond the day's allowance.
void UITask::checkTaskInfo()
{
    // Filled slots are passed over, so calling this again does not replace a task in progress.
    for (int slot = 0; slot < TaskManager::SlotCount; ++slot) {
        if (!taskIn(slot))
            dealTask(slot, CommonData::m_nTaskCountDay + 1);
    }
}

UITask::UITask()
{
    // Loaded in the constructor, ahead of init, which dresses the panels; the destructor releases
    // it.
    UITools::addSpriteAndTexture(kFilterSheet);
}

UITask::~UITask()
{
    UITools::removeSpriteAndTexture(kFilterSheet);
}

bool UITask::init(bool fromMap)
{
    m_bIsFromMap = fromMap;
    if (!GameDialog::init(CommonData::m_sUITaskName, "UITask"))
        return false;
    setIsAutoCloseSelf(true);
    // Dealing comes before the panels are built, because bringInPanels lays out just the slots
    // that hold a task.
    checkTaskInfo();
    if (!initTopInfo() || !initTaskUI())
        return false;

    m_pLabelAllOver = make<Text>(localized("task_all_over"), GameData::getInstance()->getFontName(), 100.0f);
    m_pLabelAllOver->setName("Label_AllOver");
    m_pLabelAllOver->setPosition(root()->size().center());
    m_pLabelAllOver->setVisible(false);
    root()->addChild(m_pLabelAllOver);
    // Comes last, because update uses the panels and the all-over label.
    scheduleUpdate();
    return true;
}

bool UITask::initTopInfo()
{
    m_pPanelTop = widget("Panel_Top");
    m_pImageCoin = widget("Image_Coin");
    if (!m_pPanelTop || !m_pImageCoin)
        return false;
    const Size visible = view().visibleSize();
    m_pPanelTop->setSize({visible.width, kTopBarHeight});
    // Starts hidden above the top edge and slides down after the delay, until it fills the top 200
    // units.
    m_pPanelTop->setPosition(0, visible.height + 100);
    m_pPanelTop->setVisible(false);
    m_pPanelTop->run(sequence(delay(0.6f), together(moveTo(0.5f, {0, visible.height - kTopBarHeight}), show())));

    // The label is kept in the map as well, where payReward looks up the target of a flying reward
    // by its type.
    Text* coins = m_mapCountLabels[AddType::Coins] = setNumberLabel(widget<Text>("Label_Coin"), "", TextInfo{});
    m_cCoins.attach(coins, ownedGoods(AddType::Coins), {.seconds = g_fUpCoinTime, .pulses = false, .isGrouped = false});
    for (const auto& [type, name] :
         {std::pair{AddType::WildCard, "Label_WildCount"}, std::pair{AddType::VolcanicCard, "Label_VolcanicCount"},
          std::pair{AddType::Life, "Label_FreeCount"}}) {
        if (Text* label = m_mapCountLabels[type] = setCountLabel(widget<Text>(name), stockText(ownedGoods(type))))
            label->setGlow(kBlack);
    }
    bind("Button_Close", [this] {
        m_pPanelTop->setVisible(false);
        close();
    });
    return true;
}

bool UITask::initTaskUI()
{
    Widget* area = widget("Panel_TaskPanel");
    if (!area)
        return false;
    area->setSize({view().visibleSize().width, view().visibleSize().height - kTopBarHeight});
    // The slot is captured by value, so each panel's callbacks keep their own number while the
    // loop counts on.
    for (int slot = 0; TaskPanel & panel : m_arrayPanels) {
        if (!panel.init(
                area, slot, [this, slot] { clumReward(slot); }, [this, slot] { taskTimeout(slot); }))
            return false;
        ++slot;
    }
    bringInPanels(area->size());
    return true;
}

void UITask::bringInPanels(Size area)
{
    float count = 0;
    for (int slot = 0; slot < TaskManager::SlotCount; ++slot)
        count += taskIn(slot) ? 1 : 0;

    const auto [pitch, height] = g_cUITaskPanelSize;
    // Centres the row as a whole. The last panel adds its own width of 573 rather than the pitch
    // of 630: two panels span 1203, so in an area 2048 wide the first starts at 422.5.
    Vec2 place{(area.width - count * pitch + pitch - kPanelWidth) / 2, (area.height - height) / 2};
    for (int slot = 0; slot < TaskManager::SlotCount; ++slot) {
        if (const TaskInfo* task = taskIn(slot)) {
            m_arrayPanels.at(slot).dress(*task);
            // The wait goes by slot, not by place in the row, so slot 2 waits 0.4 seconds even if
            // slot 1 is empty.
            m_arrayPanels.at(slot).enter(place, static_cast<float>(slot) * 0.2f);
            place.x += pitch;
        }
    }
    // Holds the dialog non-idle until the entrances are over: two panels take 1.5 seconds, longer
    // than the last wait of 0.4 plus the pop of 0.5.
    ++m_nRunningAnimations;
    run(sequence(delay(0.5f + 0.5f * count), call([this] { --m_nRunningAnimations; })));
}

void UITask::update(float elapsed)
{
    m_cCoins.advance(elapsed);
    upTask();
}

void UITask::upTask()
{
    for (int slot = 0; slot < TaskManager::SlotCount; ++slot) {
        TaskPanel& panel = m_arrayPanels.at(slot);
        // During a swap the slot may already hold the next task while the panel still shows the
        // old one, so following it would mix the two.
        if (const TaskInfo* task = taskIn(slot); task && !panel.widget()->actionByTag(g_nLayoutActionTag))
            panel.follow(*task);
    }
    // The second condition keeps the message back while a claimed panel is still on show, although
    // its slot is already empty.
    m_pLabelAllOver->setVisible(!TaskManager::getInstance()->getIsHavaTask() && m_nLingeringPanels == 0);
}

void UITask::onBack()
{
    if (getIsIdle())
        close();
}

void UITask::leaveStage()
{
    GameDialog::leaveStage();
    UserData::getInstance()->savaData();
    notifications().post(CommonData::m_sMessageUpTaskButton);
    if (!m_bIsFromMap)
        notifications().post(CommonData::m_sMessageCanHandleNextLevel);
}

// The task leaves its slot as it is paid, so that nothing which cuts the animation short can leave it claimable.
void UITask::clumReward(int slot)
{
    TaskPanel& panel = m_arrayPanels.at(slot);
    // The panel stays visible for another second, and a second claim in that time would find the
    // slot changed or empty.
    panel.refuseClaims();
    // Must come before replaceTask, as the prize and amount are read from the task in the slot.
    payReward(slot);
    replaceTask(slot);
    notifications().post(CommonData::m_sMessageUpCoin);

    ++m_nLingeringPanels;
    // The second of waiting is part of the tagged action, so upTask and taskTimeout leave the
    // panel alone from the start.
    panel.widget()->run(sequence(delay(1), call([this] { --m_nLingeringPanels; }), swapPanel(slot)),
                        g_nLayoutActionTag);
}

void UITask::payReward(int slot)
{
    const auto prize = prizeOf(*taskIn(slot));
    if (!prize)
        return;
    const int count = taskIn(slot)->getTaskRewardCount();
    // Taken before crediting, because the animation counts the label up from the old amount.
    const long long before = ownedGoods(prize->type);
    creditGoods(prize->type, count);
    if (prize->type == AddType::Coins) {
        using enum ANALYTICS_BONUS_ID;
        Handler_Analytics::getCoinsBonus(count, slot == TaskManager::GeneralSlot ? FirstTask : SecondTask);
    }

    Text* label = m_mapCountLabels[prize->type];
    // Both ends are converted to the dialog's coordinates, as the icons fly on the dialog itself.
    const Vec2 from = Tools::getRelativePosition(m_arrayPanels.at(slot).rewardPicture(), this);
    UITools::playAddAnimation(this, label, prize->type, {from, {}}, {Tools::getRelativePosition(label, this), {}},
                              before, count);
}

void UITask::taskTimeout(int slot)
{
    // Refused while any panel animates, and also while this one waits out the delay after a claim,
    // when the dialog still counts as idle.
    Widget* panel = m_arrayPanels.at(slot).widget();
    if (!getIsIdle() || panel->actionByTag(g_nLayoutActionTag))
        return;
    replaceTask(slot);
    panel->run(swapPanel(slot), g_nLayoutActionTag);
}

Action* UITask::swapPanel(int slot)
{
    TaskPanel& panel = m_arrayPanels.at(slot);
    Action* comeBack = nullptr;
    // Decided when the action is built, so the caller must have refilled the slot by then. It
    // stays null for an empty slot, and the panel just shrinks away.
    if (taskIn(slot))
        comeBack = sequence(call([&panel, slot] { panel.dress(*taskIn(slot)); }), delay(0.2f), panel.popIn());
    // The count is raised when the swap begins to play, not when it is built, and the last step
    // lowers it again.
    return sequence(call([this] { ++m_nRunningAnimations; }), panel.shrinkAway(), comeBack,
                    call([this] { --m_nRunningAnimations; }));
}

float UITask::playGiveCoinAnimation(Vec2 from, float delay)
{
    constexpr int kCoins = 20;
    return UITools::playGiveAnimation(this, "play_gold_01.png", 1, Sound::Coins, {from, {}},
                                      {Tools::getRelativePosition(m_pImageCoin, this), {}}, kCoins, delay);
}
