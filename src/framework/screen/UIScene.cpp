/*
 * Keeps the stacks of layers and dialogs in step with the children of the scene, and draws the
 * toast that UIManager has pending. A pushed item is held by its stack as well as by the scene. A
 * popped dialog leaves the stack immediately, though it may remain a child until its closing delay
 * is over. Messages tell listeners when a dialog opens and when it is finally gone.
 */
#include "framework/screen/UIScene.h"

#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/graphics/ColorLayer.h"
#include "framework/screen/Toast.h"
#include "framework/screen/UIDialog.h"
#include "framework/screen/UILayer.h"
#include "framework/screen/UIManager.h"

#include <algorithm>

using namespace engine;

namespace tarv {
namespace {

void dismiss(Node* dialog)
{
    // Posted before the removal, so that listeners get a dialog that is still in the scene.
    notifications().post(UIManager::g_sMessageDialogClose, static_cast<UIDialog*>(dialog));
    dialog->removeFromParent();
}

} // namespace

bool UIScene::init()
{
    setOnEnter([this] { onEnterHandler(); });
    setOnExit([this] { onExitHandler(); });
    scheduleUpdate();
    return true;
}

void UIScene::update(float elapsed)
{
    upToast(elapsed);
}

void UIScene::visit(Renderer& renderer)
{
    Scene::visit(renderer);
    // Done after the drawing, so that input up to the next draw goes to the screen that was in
    // front in this one.
    findFocusNode();
}

void UIScene::cleanUp()
{
    Scene::cleanUp();
    m_layers.clear();
}

void UIScene::pushDialog(UIDialog* dialog, bool modal, Color color)
{
    if (!dialog)
        return;
    m_dialogs.emplace_back(dialog);
    // The size already counts the new dialog. The first stands at 1001 with its shade at 1000, the
    // second at 1002 with its shade at 1001.
    const int z = kDialogZ + getDialogSize();
    addChild(dialog, z);
    if (modal) {
        auto* shade = make<ColorLayer>(color);
        addChild(shade, z - 1);
        m_mapModalLayers[dialog] = shade;
    }
    notifications().post(UIManager::g_sMessageDialogOpen, dialog);
}

bool UIScene::popDialog(UIDialog* dialog, float delay)
{
    if (m_dialogs.empty())
        return false;
    // Keeps the dialog alive after the stack has dropped it, until the end of this method.
    const Ref<UIDialog> leaving = dialog ? dialog : m_dialogs.back().get();
    // A dialog that is already closing is no longer in the stack, so a second request ends here
    // and cannot dismiss it twice.
    if (std::erase(m_dialogs, leaving.get()) == 0)
        return false;

    // A dialog shown without modal has no entry, and the extract then yields nothing.
    if (const auto shade = m_mapModalLayers.extract(leaving))
        shade.mapped()->removeFromParent();
    releaseBackground(leaving, UIManager::kCloseTime, 0);
    // Only a negative delay, such as kAtOnce, dismisses within this call. A delay of 0 still goes
    // through an action.
    if (delay < 0)
        dismiss(leaving);
    else
        leaving->run(sequence(engine::delay(delay), callWithTarget(dismiss)));
    return true;
}

void UIScene::popAllDialog()
{
    // Each call takes the top dialog, and the false from the empty stack ends the loop.
    while (popDialog(nullptr, kAtOnce)) {
    }
}

bool UIScene::getIsShowDialog(const UIDialog* dialog) const
{
    return std::ranges::any_of(m_dialogs, [&](const UIDialog* shown) { return shown == dialog; });
}

bool UIScene::getIsShowDialog(std::string_view name) const
{
    return std::ranges::any_of(m_dialogs, [&](const UIDialog* shown) { return shown->name() == name; });
}

bool UIScene::getIsShowDialog(int tag) const
{
    return std::ranges::any_of(m_dialogs, [&](const UIDialog* shown) { return shown->tag() == tag; });
}

void UIScene::pushLayer(UILayer* layer)
{
    if (!layer)
        return;
    m_layers.emplace_back(layer);
    // The size counts the new layer too, so the first one stands at 11.
    addChild(layer, kLayerZ + static_cast<int>(m_layers.size()));
}

void UIScene::popLayer()
{
    if (m_layers.empty())
        return;
    // Holds the layer through its removal, since the stack's own reference goes first.
    const Ref<UILayer> layer = m_layers.back();
    m_layers.pop_back();
    layer->removeFromParent();
}

void UIScene::popAllLayer()
{
    while (!m_layers.empty())
        popLayer();
}

void UIScene::removeTextureInfo()
{
    removeChild(dynamic_cast<ColorLayer*>(childByTag(kTextureInfoTag)));
}

void UIScene::upToast(float elapsed)
{
    UIManager* manager = UIManager::getInstance();
    if (!manager->getIsShowToast()) {
        // Hidden and kept, so the next toast uses the same node.
        if (m_pToast)
            m_pToast->setVisible(false);
        return;
    }
    // The time is taken off before the drawing, so the frame that uses up the last of it still
    // shows the toast, and the next one hides it.
    manager->upShowToast(elapsed);
    if (!m_pToast) {
        m_pToast = make<Toast>(manager->getToastRect());
        addChild(m_pToast, kToastZ);
    }
    m_pToast->keepShowing(manager->getToasContent(), manager->getToastDefaultFontSize());
}

} // namespace tarv
