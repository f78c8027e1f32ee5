#pragma once

#include "engine/base/Geometry.h"

#include <functional>

namespace engine {
class Action;
class Button;
class ImageView;
class LoadingBar;
class Text;
class Widget;
} // namespace engine

class TaskInfo;

/// One of the task dialog's three boards: shows a task, and pops in and out. It decides nothing.
class TaskPanel
{
public:
    /// Finds the slot's widgets in the dialog's layout and styles them, leaving the panel hidden.
    /// False if any is missing.
    bool init(engine::Widget* root, int slot, std::function<void()> onClaim, std::function<void()> onTimeOut);

    /// Shows another task.
    void dress(const TaskInfo& task);
    /// Keeps up with the task's time, progress and state.
    void follow(const TaskInfo& task);
    void refuseClaims();

    /// Gives the panel its place, where it appears after a wait.
    void enter(engine::Vec2 place, float wait);
    engine::Action* shrinkAway() const;
    engine::Action* popIn() const;

    engine::Widget* widget() const { return m_pPanel; }
    engine::Widget* rewardPicture() const { return m_pImageRewardBg; }

private:
    bool findWidgets();
    void styleTexts(int slot);
    void showCardFilter(const TaskInfo& task);
    void showReward(const TaskInfo& task);
    void showProgress(const TaskInfo& task);

    engine::Widget* m_pPanel = nullptr;
    engine::Text* m_pLabelName = nullptr;
    engine::Text* m_pLabelContent = nullptr;
    engine::Widget* m_pImageEmblem = nullptr;
    engine::ImageView* m_pImageFilter = nullptr;
    engine::Text* m_pLabelTime = nullptr;
    engine::Button* m_pButtonClum = nullptr;
    engine::Button* m_pButtonTimeOut = nullptr;
    engine::Widget* m_pPanelProgress = nullptr;
    engine::LoadingBar* m_pProgressBar = nullptr;
    engine::Text* m_pLabelProgress = nullptr;
    engine::Widget* m_pImageRewardBg = nullptr;
    engine::Text* m_pLabelRewardTitle = nullptr;
    engine::Text* m_pLabelReward = nullptr;
    engine::Text* m_pLabelRewardName = nullptr;
    engine::Vec2 m_cPlace;
    engine::Vec2 m_cShrunkPlace;
};
