/*
 * Records a tap that nothing took in onTouches and acts on it in the scheduled upSelfActive, so
 * the dialog is not closed in the middle of touch handling.
 */
#include "framework/screen/UIDialog.h"

#include "framework/screen/UIManager.h"

using namespace engine;

namespace tarv {

bool UIDialog::init()
{
    setCascadesOpacity(true);
    schedule("upSelfActive", [this](float) { upSelfActive(); });
    return true;
}

void UIDialog::setIsAutoCloseSelf(bool autoClose, CloseCallback callback)
{
    m_bIsAutoClose = autoClose;
    m_closeCallback = std::move(callback);
}

void UIDialog::onTouches(TouchPhase phase, const Touches& touches)
{
    if (phase == TouchPhase::Ended && !touches.empty() && !getIsTouchTaken())
        m_bIsTappedOutside |= m_bIsAutoClose && m_bIsInitComplete;
    else
        UIScreen::onTouches(phase, touches);
}

void UIDialog::upSelfActive()
{
    if (!m_bIsInitComplete || m_bIsClosing || !m_bIsTappedOutside)
        return;
    // Set before the callback, so that the request is carried out once.
    m_bIsClosing = true;
    // Works on a copy, so the callback may itself call setIsAutoCloseSelf.
    if (const CloseCallback callback = m_closeCallback)
        callback(this);
    else
        UIManager::getInstance()->closeDialog(this);
}

} // namespace tarv
