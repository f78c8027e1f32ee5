#pragma once

#include "engine/scene/Scene.h"
#include "framework/input/KeyDelegate.h"
#include "framework/screen/UIBaseInfo.h"

#include <map>
#include <optional>

namespace tarv {

class Toast;
class UIDialog;
class UILayer;
class UIScreen;

/// A node that is zoomed behind dialogs: how it stood before, and how many dialogs are over it.
struct DialogMainInfo
{
    engine::Ref<engine::Node> node;
    float scaleX = 1;
    float scaleY = 1;
    int count = 0;
    engine::Vec2 position;
};

/// The scene of every screen. It stacks layers and dialogs, animates the dialogs, draws the toast, and hands all
/// input to the screen in front. Screens reach it through `UIManager`.
class UIScene : public engine::Scene, public UIBaseInfo, public KeyDelegate
{
public:
    /// Depth bands. The n-th layer or dialog of its stack stands n above its band.
    static constexpr int kPausedPictureZ = -1;
    static constexpr int kLayerZ = 10;
    static constexpr int kDialogZ = 1000;
    static constexpr int kToastZ = 4000;

    /// Reserved on dialogs and their background nodes.
    static constexpr int kDialogActionTag = 1000;
    static constexpr int kTextureInfoTag = 100000;
    /// As the delay of `popDialog`.
    static constexpr float kAtOnce = -1;

    static UIScene* create() { return engine::makeInitialized<UIScene>(); }
    bool init();

    void update(float elapsed) override;
    void visit(engine::Renderer& renderer) override;
    void cleanUp() override;

    // Stacks (UIScene.cpp)

    void pushDialog(UIDialog* dialog, bool modal, engine::Color color);
    /// Null means the top one. It leaves the stack now and the scene after the delay. False if it was not shown.
    bool popDialog(UIDialog* dialog, float delay);
    void popAllDialog();
    bool getIsShowDialog() const { return !m_dialogs.empty(); }
    bool getIsShowDialog(const UIDialog* dialog) const;
    bool getIsShowDialog(std::string_view name) const;
    bool getIsShowDialog(int tag) const;
    int getDialogSize() const { return static_cast<int>(m_dialogs.size()); }

    void pushLayer(UILayer* layer);
    void popLayer();
    void popAllLayer();

    void showTextureInfo() {}
    void removeTextureInfo();

    // Dialog animations (UISceneAnimation.cpp)

    void playShowDialogAnimation(UIDialog* dialog, engine::Node* background, float duration, float delay);
    void playCloseDialogAnimation(UIDialog* dialog, float duration, float delay);

    // Input (UISceneInput.cpp)

    /// The screen that was in front at the last draw, if it is still here.
    UIScreen* getFocusNode() const;
    /// Touches that begin sooner than this after the last one are dropped.
    void setTouchDeltTime(float seconds);

    void keyOnPress(KEY_CODE key) override;
    void keyOnRelease(KEY_CODE key) override;
    void touchOnBegan(const engine::Touches& touches);
    void touchOnMoved(const engine::Touches& touches);
    void touchOnEnded(const engine::Touches& touches);
    void touchOnCanceled(const engine::Touches& touches);

    static bool checkCantoUILayer(const engine::Node* node);
    static bool checkCantoUIDialog(const engine::Node* node);
    static bool checkCantoKey(const engine::Node* node);

private:
    /// Screens are remembered by id, since an address may be reused by the next screen.
    using ScreenId = long long;
    static constexpr ScreenId kNoScreen = 0;

    void zoomBackground(engine::Node* background, float duration, float delay);
    void releaseBackground(UIDialog* dialog, float duration, float delay);

    void upToast(float elapsed);

    void onEnterHandler();
    void onExitHandler();
    void findFocusNode();
    UIScreen* getScreen(ScreenId id) const;
    bool getIsTouchTooSoon();
    bool getIsTouchOwnedElsewhere() const { return m_nTouchOwner != kNoScreen && m_nTouchOwner != m_nFocus; }
    void liftFinger(engine::TouchPhase phase, const engine::Touches& touches);
    void deliverTouches(UIScreen& screen, engine::TouchPhase phase, const engine::Touches& touches);

    std::vector<engine::Ref<UIDialog>> m_dialogs;
    std::vector<engine::Ref<UILayer>> m_layers;
    std::map<const engine::Node*, DialogMainInfo> m_mapBackgrounds;
    std::map<const UIDialog*, engine::Ref<engine::Node>> m_mapModalLayers;
    engine::Ref<Toast> m_pToast;

    ScreenId m_nFocus = kNoScreen;
    ScreenId m_nLastLogged = kNoScreen;
    ScreenId m_nTouchOwner = kNoScreen;
    int m_nTouchesHeld = 0;
    std::optional<long long> m_nLastTouchTime;
    long long m_nTouchDeltTime = 0;
    std::map<KEY_CODE, ScreenId> m_mapPressedKeys;
};

} // namespace tarv
