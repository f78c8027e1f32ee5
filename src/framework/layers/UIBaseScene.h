#pragma once

#include "engine/scene/Scene.h"

namespace tarv {

class UIDialog;

/// A scene with a plain stack of dialogs, without the animations and the input routing of `UIScene`.
class UIBaseScene : public engine::Scene
{
public:
    void showDialog(UIDialog* dialog);
    /// Closes the one shown last.
    void closeDialog();
    void closeAllDialog();

private:
    std::vector<engine::Ref<UIDialog>> m_arrayDialogs;
};

} // namespace tarv
