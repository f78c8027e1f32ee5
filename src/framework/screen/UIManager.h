#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Geometry.h"
#include "framework/screen/Transition.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Action;
class Node;
class Sprite;
} // namespace engine

namespace tarv {

class UIDialog;
class UILayer;
class UIScene;

/// The one way to change what is on screen: scenes, dialogs, stacked layers, the shake and the toast. The default
/// arguments are what the game uses nearly everywhere. Null screens are ignored, and so is everything but `openScene`
/// until a scene is open.
class UIManager : public Singleton<UIManager>
{
public:
    /// Posted with the `UIDialog*`: when it is shown, and when it has finished closing.
    static constexpr const char* g_sMessageDialogOpen = "Msg_Common_Dialog_Open";
    static constexpr const char* g_sMessageDialogClose = "Msg_Common_Dialog_Close";

    static constexpr int g_nSceneShackActionTag = 100;
    static constexpr engine::Color kShade{0, 0, 0, 200};
    static constexpr float kOpenTime = 0.5f;
    static constexpr float kCloseTime = 0.2f;

    UIManager();

    // Scenes

    /// Makes it the only scene.
    void openScene(UIScene* scene, TransitionType type = TransitionType::None, const TransitionParam& param = {});
    void openScene(UILayer* layer, TransitionType type = TransitionType::None, const TransitionParam& param = {});
    /// Freezes the current scene and shows another over its picture.
    void pauseScene(UIScene* scene, bool modal = true, engine::Color color = kShade);
    void pauseScene(UIDialog* dialog, bool modal = true, engine::Color color = kShade);
    void pauseScene(UILayer* layer, bool modal = true, engine::Color color = kShade);
    void resumeScene();
    void resumeToRootScene();
    UIScene* getNowScene() const { return m_pNowScene; }
    /// A picture of the current scene, placed to cover the window.
    static engine::Sprite* getNowSceneTextureSprite();

    // Dialogs

    void showDialog(UIDialog* dialog, bool modal = true, engine::Color color = kShade);
    /// The background node, if there is one, is zoomed out of the way until its last dialog closes.
    void showDialogWithAnimate(UIDialog* dialog, engine::Node* background = nullptr, bool modal = true,
                               float duration = kOpenTime, float delay = 0, engine::Color color = kShade);
    /// Null closes the top dialog, without animation.
    void closeDialog(UIDialog* dialog, bool animate = true, float duration = kCloseTime, float delay = 0);
    void closeAllDialog();
    /// Animated, the next dialog takes over the old one's background node unless it is given its own, and the shade
    /// is always the usual one.
    void replaceDialog(UIDialog* old, UIDialog* next, bool animate = true, engine::Node* background = nullptr,
                       bool modal = true, float duration = kCloseTime, float delay = 0, engine::Color color = kShade);
    /// A dialog that is closing no longer counts.
    bool getIsShowDialog() const;
    bool getIsShowDialog(const UIDialog* dialog) const;
    bool getIsShowDialog(std::string_view name) const;
    bool getIsShowDialog(int tag) const;

    // Layers

    void showLayer(UILayer* layer);
    void closeLayer();

    // Shake. The frequency is in jolts a second.

    /// Goes on until `unShakeScene`.
    void shakeScene(float duration, engine::Size strength, float frequency);
    void shakeScene(float duration, float strength, float frequency);
    void shakeSceneOnly(float duration, engine::Size strength, float frequency);
    void shakeSceneOnly(float duration, float strength, float frequency);
    void unShakeScene();

    // Toast

    /// A font size above 0 holds for later toasts too.
    void showToast(const std::string& text, float fontSize = 0);
    void upShowToast(float elapsed);
    bool getIsShowToast() const { return m_fToastTimeLeft > 0; }
    const engine::Rect& getToastRect() const { return m_cToastRect; }
    float getToastDefaultFontSize() const { return m_fToastFontSize; }
    float getShowToastTime() const { return m_fShowToastTime; }
    const std::string& getToasContent() const { return m_sToastContent; }

    void setIsPlayRecode(bool recording) { m_bIsPlayRecode = recording; }

private:
    void runShake(engine::Action* shake);

    UIScene* m_pNowScene = nullptr;
    UIScene* m_pRootScene = nullptr;
    std::vector<UIScene*> m_scenes;
    engine::Vec2 m_cSavedPosition;
    bool m_bIsPlayRecode = false;
    float m_fToastTimeLeft = 0;
    float m_fShowToastTime = 2;
    std::string m_sToastContent;
    engine::Rect m_cToastRect;
    float m_fToastFontSize = 0;
};

} // namespace tarv
