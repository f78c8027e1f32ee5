#pragma once

#include "framework/screen/UIDialog.h"
#include "screens/common/ScreenKit.h"

/// The base of the game's dialogs: a named dialog with a layout, which sounds as it opens and closes on the back key.
///
///     bool UIGamePause::init()
///     {
///         if (!GameDialog::init(CommonData::m_sUIGamePauseName, "UIGamePause"))
///             return false;
///         setTitle("Label_Title", "quitPrompt");
///         setButtonTitle(bind("Button_No", [this] { close(); }), localized("no"));
///         return true;
///     }
///
/// Open one with `openDialog(UIGamePause::create(), background)`.
class GameDialog : public tarv::UIDialog
{
public:
    void enterStage() override;
    void keyOnRelease(tarv::KEY_CODE key) override;

    /// Plays the closing sound and animation.
    void close();

protected:
    /// `name` is what `UIManager::getIsShowDialog` knows it by; `layout` goes to `addLayout`.
    bool init(std::string_view name, const std::string& layout);

    /// The back key. Override it where back is to do more, or nothing.
    virtual void onBack() { close(); }
    /// For the few dialogs that appear without the opening sound.
    void setOpensSilently() { m_bIsOpenSilent = true; }

    engine::Widget* root() const { return m_pRoot; }

    /// A widget of the layout, or of one of its panels; a miss is reported and gives null.
    template <typename T = engine::Widget>
    T* widget(std::string_view name) const
    {
        return engine::findWidget<T>(m_pRoot, name);
    }
    template <typename T = engine::Widget>
    T* widget(std::string_view panel, std::string_view name) const
    {
        return engine::findWidget<T>(widget(panel), name);
    }

    /// `bindButton` by name.
    engine::Button* bind(std::string_view button, std::function<void()> onClick);
    /// Shows the text of a language key in the style of titles on wood, or of body text.
    engine::Text* setTitle(std::string_view label, const std::string& key, int fontSize = UITools::kKeepSize);
    engine::Text* setBodyText(std::string_view label, const std::string& key, int fontSize = UITools::kKeepSize);

private:
    engine::Widget* m_pRoot = nullptr;
    bool m_bIsOpenSilent = false;
};

/// Opens a dialog the usual way: modal, growing for half a second while the background node zooms out of the way.
void openDialog(tarv::UIDialog* dialog, engine::Node* background = nullptr);

/// Whether the current scene shows any dialog, or the one of that name.
bool isDialogShown();
bool isDialogShown(std::string_view name);
