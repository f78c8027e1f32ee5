#pragma once

#include "framework/screen/UIScreen.h"

namespace tarv {

/// The base of every dialog; the game's own derive from it through `GameDialog`. Shown and closed by `UIManager`, it
/// takes input from the end of its opening animation until it starts to close.
class UIDialog : public UIScreen
{
public:
    using CloseCallback = std::function<void(UIDialog*)>;

    static UIDialog* create() { return engine::makeInitialized<UIDialog>(); }

    /// Not virtual, so that a dialog's own `init` can take the arguments of its `create`.
    bool init();

    std::string getClassName() const override { return "UIDialog"; }
    bool getIsTakingInput() const override { return m_bIsInitComplete; }

    /// Has a tap that nothing takes close the dialog, once. A callback runs in place of the closing.
    void setIsAutoCloseSelf(bool autoClose, CloseCallback callback = {});

    /// The node of the screen behind that is zoomed out of the way while the dialog is shown, or null.
    void setDialogPlayInAnimatinoLayers(engine::Node* background) { m_pBackground = background; }
    engine::Node* getDialogPlayInAnimatinoLayers() const { return m_pBackground; }

    /// The ready flag.
    void setIsInitComplete(bool complete) { m_bIsInitComplete = complete; }
    bool getIsInitComplete() const { return m_bIsInitComplete; }

    void onTouches(engine::TouchPhase phase, const engine::Touches& touches) override;

private:
    void upSelfActive();

    CloseCallback m_closeCallback;
    engine::Node* m_pBackground = nullptr;
    bool m_bIsClosing = false;
    bool m_bIsTappedOutside = false;
    bool m_bIsAutoClose = false;
    bool m_bIsInitComplete = false;
};

} // namespace tarv
