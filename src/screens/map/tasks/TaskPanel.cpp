/*
 * Drives one task board: it looks up the widgets of a slot, fills them from a task and supplies
 * the actions that move the board. init must succeed before anything else is called, and enter
 * must run before popIn or shrinkAway, because it records the two places they move between. dress
 * fills in everything for a new task and ends in follow, which is cheap enough to repeat as time
 * and progress change. The claim and time-out callbacks belong to the owner; the panel just binds
 * them to its buttons.
 */
#include "screens/map/tasks/TaskPanel.h"

#include "board/data/GameData.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/tools/Tools.h"
#include "progress/tasks/TaskInfo.h"
#include "screens/common/ScreenKit.h"
#include "screens/map/tasks/TaskWording.h"

using namespace engine;
using TaskStaus = TaskInfo::TaskStaus;

namespace {

constexpr float kShrunkScale = 0.1f;
constexpr int kButtonFontSize = 60;
constexpr int kRewardFontSize = 30;
constexpr Size kRewardIconSize{110, 100};

const TextInfo kFigureStyle{.hasOutline = true, .outlineSize = 2};
const TextInfo kRewardStyle{.hasShadow = true, .hasOutline = true, .textColor = {15, 237, 16}};

void style(Text* label, const std::string& font, const TextInfo& info, int fontSize = UITools::kKeepSize)
{
    label->setFont(font);
    UITools::setTextInfo(label, info, fontSize);
}

} // namespace

bool TaskPanel::init(Widget* root, int slot, std::function<void()> onClaim, std::function<void()> onTimeOut)
{
    // Slots count from 0 but the layout's names from 1, so slot 0 is "Panel_Task1".
    m_pPanel = findWidget(root, "Panel_Task" + std::to_string(slot + 1));
    if (!findWidgets())
        return false;
    // Stays hidden until the show() inside popIn.
    m_pPanel->setVisible(false);
    styleTexts(slot);
    bindButton(m_pButtonClum, std::move(onClaim));
    bindButton(m_pButtonTimeOut, std::move(onTimeOut));

    // The layout has no widget for this picture, so it is made once here and dress merely changes
    // it. It shares the content label's parent, which lets showCardFilter place it in the label's
    // coordinates.
    m_pImageFilter = make<ImageView>();
    m_pImageFilter->setName("TAG_CLUM_NAME");
    m_pLabelContent->parent()->addChild(m_pImageFilter, 1);
    return true;
}

bool TaskPanel::findWidgets()
{
    // Stores the widget in the member and tells whether it was found. The chain below stops at the
    // first missing one, leaving the later members null, and init then fails.
    const auto find = [this]<typename T>(T*& widget, const char* name) {
        return (widget = findWidget<T>(m_pPanel, name)) != nullptr;
    };
    // Kept out of the result because a layout may lack it; showCardFilter tests it for null.
    m_pImageEmblem = findOptionalWidget(m_pPanel, "Image_Emblem");
    return find(m_pLabelName, "Label_TaskName") && find(m_pLabelContent, "Label_TaskContent") &&
           find(m_pLabelTime, "Label_TaskTime") && find(m_pButtonClum, "Button_Clum") &&
           find(m_pButtonTimeOut, "Button_TimeOut") && find(m_pPanelProgress, "Panel_Progress") &&
           find(m_pProgressBar, "ProgressBar") && find(m_pLabelProgress, "Label_Progress") &&
           find(m_pImageRewardBg, "Image_RewardBg") && find(m_pLabelRewardTitle, "Label_RewardTitle") &&
           find(m_pLabelReward, "Label_Reward") && find(m_pLabelRewardName, "Label_RewardName");
}

void TaskPanel::styleTexts(int slot)
{
    const GameData* data = GameData::getInstance();
    setLabel(m_pLabelName, localized("task_title" + std::to_string(slot + 1)), CommonData::m_cTextInfoTitleWood);
    // The shift is added to the label's present height, so styling the same label twice would move
    // it twice.
    m_pLabelName->setY(m_pLabelName->y() + static_cast<float>(data->getReviseHeight()));
    style(m_pLabelTime, data->getSlimNumFontName(), kFigureStyle);
    style(m_pLabelProgress, data->getSlimNumFontName(), kFigureStyle);
    setButtonTitle(m_pButtonClum, localized("claim"), CommonData::m_cTextInfoButtonGreen, kButtonFontSize);
    setButtonTitle(m_pButtonTimeOut, localized("time_out"), CommonData::m_cTextInfoButtonRed, kButtonFontSize);

    style(m_pLabelRewardTitle, data->getSlimFontName(), kRewardStyle);
    style(m_pLabelReward, data->getSlimFontName(), kRewardStyle, kRewardFontSize);
    style(m_pLabelRewardName, data->getSlimFontName(), kRewardStyle);
    m_pLabelRewardTitle->setText(localized("task_reward"));
    m_pLabelRewardName->setText("");
}

void TaskPanel::dress(const TaskInfo& task)
{
    // The text goes first, because showCardFilter places its picture by the label's resulting
    // height.
    setLabel(m_pLabelContent, describeTask(task), CommonData::m_cTextInfoDialogText);
    showCardFilter(task);
    showReward(task);
    // Undoes refuseClaims, which was meant for the previous task.
    m_pButtonClum->setTouchEnabled(true);
    follow(task);
}

void TaskPanel::showCardFilter(const TaskInfo& task)
{
    constexpr float kGap = 10;
    std::string frame;
    int side = 0;
    // Other task types leave the frame name empty, which below hides the picture and shows the
    // emblem instead.
    if (task.getTaskConfigInfo().getTaskType() == TaskConfigInfo::TaskType::RemoveCards)
        task.getTaskClumPokerInfo().getImageFile(frame, side);

    const float middle = m_pLabelContent->parent()->size().width / 2;
    const auto extent = static_cast<float>(side);
    m_pLabelContent->setX(middle);
    m_pImageFilter->setPicture(Picture::frame(frame));
    m_pImageFilter->setSize({extent, extent});
    // Half of both heights plus the gap: a label 60 high and a picture of side 100 put the picture
    // 90 below the label's y.
    m_pImageFilter->setPosition(middle, m_pLabelContent->y() - (m_pLabelContent->size().height + extent) / 2 - kGap);
    m_pImageFilter->setVisible(!frame.empty());
    if (m_pImageEmblem)
        m_pImageEmblem->setVisible(frame.empty());
}

void TaskPanel::showReward(const TaskInfo& task)
{
    // The board is reused for later tasks, so the old icon has to go or icons would pile up.
    m_pImageRewardBg->removeAllChildren();
    if (const auto prize = prizeOf(task)) {
        auto* icon = make<ImageView>(Picture::frame(prize->frame));
        icon->setSize(kRewardIconSize);
        icon->setPosition(m_pImageRewardBg->size().center());
        m_pImageRewardBg->addChild(icon);
    }
    constexpr float kAmountY = 5;
    m_pLabelReward->setText("+" + tarv::StringTools::toThousandPlaceString(task.getTaskRewardCount()));
    tarv::Tools::adjustMidNodePoint(m_pLabelReward->parent(), true, 0, {{m_pLabelReward, 0}, {m_pLabelRewardName, 5}});
    // Set after the row is arranged, so that this height is the one that remains.
    m_pLabelReward->setY(kAmountY);
}

void TaskPanel::follow(const TaskInfo& task)
{
    // The three states exclude one another: a claim button, a time-out button, or the running
    // figures. In a state other than these, none of them shows.
    const TaskStaus state = task.getTaskStaus();
    m_pButtonClum->setVisible(state == TaskStaus::Complete);
    m_pButtonTimeOut->setVisible(state == TaskStaus::Expired);
    for (Widget* widget : std::initializer_list<Widget*>{m_pLabelTime, m_pPanelProgress, m_pLabelProgress})
        widget->setVisible(state == TaskStaus::Running);
    if (state == TaskStaus::Running)
        showProgress(task);
}

void TaskPanel::showProgress(const TaskInfo& task)
{
    const int done = task.getNowCompleteCount();
    const int goal = task.getTaskNeedCompleteCount();
    // A goal of 1 or less has no partial progress: the bar stays at 0 and the label shows the bare
    // goal. This also keeps a zero goal out of the division below.
    const bool isCounted = goal > 1;
    m_pLabelTime->setText(UITools::getTimeString(static_cast<float>(task.getNowPlayTime())));
    // Widened to long long so that the product cannot overflow an int. The division drops the
    // fraction, so 2 of 3 gives 66 and the label reads "2/3".
    const long long percent = isCounted ? 100LL * done / goal : 0;
    m_pProgressBar->setPercent(static_cast<float>(percent));
    m_pLabelProgress->setText((isCounted ? std::to_string(done) + "/" : "") + std::to_string(goal));
}

// Holds until the next dress. The button stays visible but takes no further touches.
void TaskPanel::refuseClaims()
{
    m_pButtonClum->setTouchEnabled(false);
}

void TaskPanel::enter(Vec2 place, float wait)
{
    // The full-size place is stored before scaling, since popIn must return to it.
    m_pPanel->setPosition(m_cPlace = place);
    tarv::Tools::adjustmentNodeScale(m_pPanel, kShrunkScale, kCenter);
    // Read back after scaling about the centre, as this is where the small panel lies; shrinkAway
    // ends here and popIn starts from here.
    m_cShrunkPlace = m_pPanel->position();
    m_pPanel->run(sequence(delay(wait), popIn()));
}

Action* TaskPanel::shrinkAway() const
{
    // Hiding comes last, or the shrinking would not be seen.
    return sequence(together(moveTo(0.2f, m_cShrunkPlace), scaleTo(0.2f, kShrunkScale)), hide());
}

Action* TaskPanel::popIn() const
{
    constexpr float kSpringPeriod = 0.7f;
    // Scale and move share one duration and spring period, so the panel seems to grow from its
    // centre.
    return together(show(), easeElasticOut(scaleTo(0.5f, 1), kSpringPeriod),
                    easeElasticOut(moveTo(0.5f, m_cPlace), kSpringPeriod));
}
