/*
 * Records which scene is the root and which is current, and passes dialog, layer and shake calls
 * on to the current one. Opening starts the record anew, pausing puts a scene over a picture of
 * the current one, and resuming goes back. Each of these also changes the engine's stage, and the
 * two must stay in step. The list holds plain pointers and keeps no scene alive. The toast is only
 * a text and a countdown here; the scene's update draws it and runs the time down.
 */
#include "framework/screen/UIManager.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Snapshot.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "framework/actions/Shake.h"
#include "framework/screen/UIDialog.h"
#include "framework/screen/UILayer.h"
#include "framework/screen/UIScene.h"

#include <algorithm>

using namespace engine;

namespace tarv {

// The view must have its size before the first use of the manager, as the toast's area and font
// are fixed here. A visible size of 1280 by 720 gives an area of 1270 by 144 and a font size of
// 36.
UIManager::UIManager()
{
    const Size visible = view().visibleSize();
    m_cToastRect = {view().visibleOrigin(), {visible.width - 10, visible.height * 0.2f}};
    m_fToastFontSize = 0.05f * std::min(visible.width, visible.height);
}

// Scenes

void UIManager::openScene(UIScene* scene, TransitionType type, const TransitionParam& param)
{
    if (!scene)
        return;
    // Lifts the pause that pauseScene put on the scenes that are now to be dropped.
    for (UIScene* stacked : m_scenes)
        stacked->setPaused(false);
    // While the root is itself the current scene, nothing covers it and there is nothing to drop.
    if (m_pRootScene != m_pNowScene)
        stage().dropCoveredScenes();

    m_pNowScene = m_pRootScene = scene;
    m_scenes = {scene};
    scene->setPaused(false);
    stage().replaceScene(scene, makeTransition(type, param));
}

void UIManager::openScene(UILayer* layer, TransitionType type, const TransitionParam& param)
{
    if (!layer)
        return;
    UIScene* scene = UIScene::create();
    scene->addChild(layer);
    openScene(scene, type, param);
}

void UIManager::pauseScene(UIScene* scene, bool modal, Color color)
{
    if (!scene || !m_pNowScene)
        return;
    auto* backdrop = make<Layer>();
    // The picture must be taken before m_pNowScene changes below, or it would show the new scene
    // instead of the one being left.
    backdrop->addChild(getNowSceneTextureSprite(), UIScene::kPausedPictureZ);
    if (modal)
        backdrop->addChild(make<ColorLayer>(color));
    // The picture and the shade share one backdrop at depth -1, behind the layers and dialogs of
    // the new scene.
    scene->addChild(backdrop, UIScene::kPausedPictureZ);

    m_pNowScene->setPaused(true);
    m_scenes.push_back(scene);
    m_pNowScene = scene;
    stage().pushScene(scene);
}

void UIManager::pauseScene(UIDialog* dialog, bool modal, Color color)
{
    if (!dialog || !m_pNowScene)
        return;
    // No opening animation runs here, so the dialog is made ready by hand. It is added as a plain
    // child and not pushed, so getIsShowDialog does not count it.
    dialog->setIsInitComplete(true);
    UIScene* scene = UIScene::create();
    scene->addChild(dialog, UIScene::kDialogZ);
    pauseScene(scene, modal, color);
}

void UIManager::pauseScene(UILayer* layer, bool modal, Color color)
{
    if (!layer || !m_pNowScene)
        return;
    UIScene* scene = UIScene::create();
    // Pushed and not merely added, so that closeLayer can take it away again.
    scene->pushLayer(layer);
    pauseScene(scene, modal, color);
}

void UIManager::resumeScene()
{
    if (m_scenes.empty())
        return;
    m_scenes.pop_back();
    // This happens when the popped scene was the only entry. The root is then brought forward
    // through its own pointer, which does not need the list.
    if (m_scenes.empty()) {
        resumeToRootScene();
        return;
    }
    stage().popScene();
    m_pNowScene = m_scenes.back();
    m_pNowScene->setPaused(false);
}

void UIManager::resumeToRootScene()
{
    if (!m_pRootScene)
        return;
    // Lifts the pause on the scenes above the root as they leave the list. With root, A and B
    // listed, B and then A go, and the root stays as the only entry.
    for (; !m_scenes.empty() && m_scenes.back() != m_pRootScene; m_scenes.pop_back())
        m_scenes.back()->setPaused(false);
    stage().popToRootScene();
    m_pNowScene = m_pRootScene;
    m_pNowScene->setPaused(false);
}

Sprite* UIManager::getNowSceneTextureSprite()
{
    UIScene* scene = getInstance()->getNowScene();
    if (!scene)
        return nullptr;
    // Sized to the window first, so that the picture covers it when placed at its centre.
    scene->setSize(view().windowSize());
    Sprite* picture = Sprite::fromTexture(snapshot(*scene));
    picture->setPosition(view().windowSize().center());
    return picture;
}

// Dialogs

void UIManager::showDialog(UIDialog* dialog, bool modal, Color color)
{
    if (!dialog || !m_pNowScene)
        return;
    // Without an opening animation there is no end to wait for, so the dialog takes input at once.
    dialog->setIsInitComplete(true);
    m_pNowScene->pushDialog(dialog, modal, color);
}

void UIManager::showDialogWithAnimate(UIDialog* dialog, Node* background, bool modal, float duration, float delay,
                                      Color color)
{
    if (!dialog || !m_pNowScene)
        return;
    // The ready flag is left alone here, unlike in showDialog, because input has to wait for the
    // end of the animation.
    m_pNowScene->playShowDialogAnimation(dialog, background, duration, delay);
    m_pNowScene->pushDialog(dialog, modal, color);
}

void UIManager::closeDialog(UIDialog* dialog, bool animate, float duration, float delay)
{
    if (!m_pNowScene)
        return;
    // Cleared first, so that the dialog takes no more input while its closing animation plays.
    if (dialog)
        dialog->setIsInitComplete(false);
    if (dialog && animate) {
        m_pNowScene->playCloseDialogAnimation(dialog, duration, delay);
        // The dialog leaves the stack now, but stays in the scene for as long as the animation
        // takes: 0.2 seconds with the default arguments.
        m_pNowScene->popDialog(dialog, duration + delay);
    } else {
        m_pNowScene->popDialog(dialog, UIScene::kAtOnce);
    }
}

void UIManager::closeAllDialog()
{
    if (m_pNowScene)
        m_pNowScene->popAllDialog();
}

void UIManager::replaceDialog(UIDialog* old, UIDialog* next, bool animate, Node* background, bool modal, float duration,
                              float delay, Color color)
{
    if (!next)
        return;
    // Read from the old dialog while it is still shown, so that both dialogs refer to the same
    // node.
    if (!background && old)
        background = old->getDialogPlayInAnimatinoLayers();
    // The next dialog comes before the old one goes. The shared background node therefore still
    // has a dialog over it and is not released in between.
    if (animate)
        showDialogWithAnimate(next, background, modal, duration, delay);
    else
        showDialog(next, modal, color);
    // Closing null would take the top dialog, which is now the next one.
    if (old)
        closeDialog(old, animate, duration);
}

bool UIManager::getIsShowDialog() const
{
    return m_pNowScene && m_pNowScene->getIsShowDialog();
}

bool UIManager::getIsShowDialog(const UIDialog* dialog) const
{
    return m_pNowScene && m_pNowScene->getIsShowDialog(dialog);
}

bool UIManager::getIsShowDialog(std::string_view name) const
{
    return m_pNowScene && m_pNowScene->getIsShowDialog(name);
}

bool UIManager::getIsShowDialog(int tag) const
{
    return m_pNowScene && m_pNowScene->getIsShowDialog(tag);
}

// Layers

void UIManager::showLayer(UILayer* layer)
{
    if (m_pNowScene)
        m_pNowScene->pushLayer(layer);
}

void UIManager::closeLayer()
{
    if (m_pNowScene)
        m_pNowScene->popLayer();
}

// Shake

void UIManager::shakeScene(float duration, Size strength, float frequency)
{
    // The duration is that of one round, which is repeated until the action is stopped by its tag.
    runShake(repeatForever(Shake::create(duration, strength, frequency)));
}

void UIManager::shakeScene(float duration, float strength, float frequency)
{
    shakeScene(duration, Size{strength, strength}, frequency);
}

void UIManager::shakeSceneOnly(float duration, Size strength, float frequency)
{
    runShake(Shake::create(duration, strength, frequency));
}

void UIManager::shakeSceneOnly(float duration, float strength, float frequency)
{
    shakeSceneOnly(duration, Size{strength, strength}, frequency);
}

void UIManager::unShakeScene()
{
    if (!m_pNowScene)
        return;
    // A shake stopped halfway leaves the scene off its place, so the saved position is put back.
    // That position comes from the last runShake, so call this only after a shake of the same
    // scene.
    m_pNowScene->stopActions(g_nSceneShackActionTag);
    m_pNowScene->setPosition(m_cSavedPosition);
}

void UIManager::runShake(Action* shake)
{
    if (!m_pNowScene)
        return;
    // The shared tag allows one shake at a time: a new one replaces the old and does not add to
    // it.
    m_pNowScene->stopActions(g_nSceneShackActionTag);
    m_cSavedPosition = m_pNowScene->position();
    m_pNowScene->run(shake, g_nSceneShackActionTag);
}

// Toast

void UIManager::showToast(const std::string& text, float fontSize)
{
    if (!m_pNowScene)
        return;
    m_sToastContent = text;
    if (fontSize > 0)
        m_fToastFontSize = fontSize;
    // A new toast replaces the text of the current one and starts the full time again, 2 seconds
    // as set in the header.
    m_fToastTimeLeft = m_fShowToastTime;
}

void UIManager::upShowToast(float elapsed)
{
    // Stops at 0, which getIsShowToast reads as no toast. A frame of 0.05 seconds with 0.03 left
    // gives 0, not -0.02.
    m_fToastTimeLeft = std::max(0.0f, m_fToastTimeLeft - elapsed);
}

} // namespace tarv
