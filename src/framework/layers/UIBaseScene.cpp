/*
 * Keeps shown dialogs both as children of the scene and in a stack, and closes them from the top
 * down.
 */
#include "framework/layers/UIBaseScene.h"

#include "framework/screen/UIDialog.h"

using namespace engine;

namespace tarv {
namespace {

constexpr int kDialogZ = 1000;

} // namespace

void UIBaseScene::showDialog(UIDialog* dialog)
{
    if (!dialog)
        return;
    m_arrayDialogs.emplace_back(dialog);
    addChild(dialog, kDialogZ);
}

void UIBaseScene::closeDialog()
{
    if (m_arrayDialogs.empty())
        return;
    // Holds the dialog while the stack and then the scene let go of it.
    const Ref<UIDialog> dialog = m_arrayDialogs.back();
    m_arrayDialogs.pop_back();
    removeChild(dialog);
}

void UIBaseScene::closeAllDialog()
{
    while (!m_arrayDialogs.empty())
        closeDialog();
}

} // namespace tarv
