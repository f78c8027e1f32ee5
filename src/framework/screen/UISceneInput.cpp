/*
 * Routes keys and touches to the screen in front, which is the last visible screen among the
 * scene's direct children. The listeners are installed on entering and removed on leaving. Focus
 * is kept as an id and looked up again for each event, so a screen that has gone yields null
 * instead of a dangling pointer. Touches have an owner and a count of held fingers, and a pressed
 * key remembers the screen it went down on; both are checked before anything is delivered.
 */
#include "core/time/TimeTools.h"
#include "engine/base/Log.h"
#include "framework/screen/UIDialog.h"
#include "framework/screen/UILayer.h"
#include "framework/screen/UIScene.h"

#include <algorithm>

using namespace engine;

namespace tarv {

bool UIScene::checkCantoUILayer(const Node* node)
{
    return dynamic_cast<const UILayer*>(node) != nullptr;
}

bool UIScene::checkCantoUIDialog(const Node* node)
{
    return dynamic_cast<const UIDialog*>(node) != nullptr;
}

bool UIScene::checkCantoKey(const Node* node)
{
    return dynamic_cast<const UIScreen*>(node) != nullptr;
}

void UIScene::onEnterHandler()
{
    setKeyListener([this](KeyPhase phase, Key key) {
        if (phase == KeyPhase::Pressed)
            keyOnPress(getKeyCode(key));
        else
            keyOnRelease(getKeyCode(key));
    });
    setTouchListener([this](TouchPhase phase, const Touches& touches) {
        switch (phase) {
        case TouchPhase::Began:
            return touchOnBegan(touches);
        case TouchPhase::Moved:
            return touchOnMoved(touches);
        case TouchPhase::Ended:
            return touchOnEnded(touches);
        case TouchPhase::Cancelled:
            return touchOnCanceled(touches);
        }
    });
}

void UIScene::onExitHandler()
{
    // A key held while the scene is left would otherwise stay bound to its old screen on return.
    m_mapPressedKeys.clear();
    setKeyListener({});
    setTouchListener({});
}

// Focus

void UIScene::findFocusNode()
{
    const UIScreen* front = nullptr;
    // There is no early exit, because a later visible screen replaces an earlier one.
    for (const Node* child : children()) {
        if (const auto* screen = dynamic_cast<const UIScreen*>(child); screen && screen->isVisible())
            front = screen;
    }
    // The exchange stores the new id while comparing, so a screen is logged when it comes to the
    // front and not on each call.
    if (front && std::exchange(m_nLastLogged, front->getUIID()) != front->getUIID())
        engine::log("In front: %s", front->getClassName().c_str());
    m_nFocus = front ? front->getUIID() : kNoScreen;
}

UIScreen* UIScene::getFocusNode() const
{
    return getScreen(m_nFocus);
}

UIScreen* UIScene::getScreen(ScreenId id) const
{
    for (Node* child : children()) {
        if (auto* screen = dynamic_cast<UIScreen*>(child); screen && screen->getUIID() == id)
            return screen;
    }
    return nullptr;
}

// Touches

void UIScene::setTouchDeltTime(float seconds)
{
    // Fractions of a millisecond are cut off; 0.25 seconds gives 250.
    m_nTouchDeltTime = static_cast<long long>(seconds * 1000);
}

void UIScene::touchOnBegan(const Touches& touches)
{
    if (getIsTouchTooSoon())
        return;
    if (getIsTouchOwnedElsewhere()) {
        if (!getScreen(m_nTouchOwner)) {
            m_nTouchOwner = kNoScreen;
            return;
        }
        m_nTouchesHeld = 0;
        m_nTouchOwner = m_nFocus;
    }
    if (UIScreen* focus = getFocusNode()) {
        ++m_nTouchesHeld;
        m_nTouchOwner = m_nFocus;
        deliverTouches(*focus, TouchPhase::Began, touches);
    }
}

void UIScene::touchOnMoved(const Touches& touches)
{
    if (UIScreen* focus = getFocusNode(); focus && !getIsTouchOwnedElsewhere()) {
        m_nTouchOwner = m_nFocus;
        deliverTouches(*focus, TouchPhase::Moved, touches);
    }
}

void UIScene::touchOnEnded(const Touches& touches)
{
    liftFinger(TouchPhase::Ended, touches);
}

void UIScene::touchOnCanceled(const Touches& touches)
{
    liftFinger(TouchPhase::Cancelled, touches);
}

bool UIScene::getIsTouchTooSoon()
{
    const long long now = TimeTools::getLocalTimestamp();
    // A clock that was set back must not lock the player out until it has caught up.
    if (m_nLastTouchTime && now >= *m_nLastTouchTime && now - *m_nLastTouchTime < m_nTouchDeltTime)
        return true;
    // Only an accepted touch moves the mark, so refused taps do not prolong the wait. With a gap
    // of 250 and a touch accepted at 1000, one at 1200 is refused and one at 1260 passes.
    m_nLastTouchTime = now;
    return false;
}

void UIScene::liftFinger(TouchPhase phase, const Touches& touches)
{
    // The receiver is chosen before the owner is cleared below, so the last lift is judged by the
    // ownership that held while the finger was down.
    UIScreen* receiver = getIsTouchOwnedElsewhere() ? nullptr : getFocusNode();
    // A touch refused as too soon was not counted, yet its lift still arrives here; the clamp
    // keeps the count from going negative.
    m_nTouchesHeld = std::max(m_nTouchesHeld - 1, 0);
    if (m_nTouchesHeld == 0)
        m_nTouchOwner = kNoScreen;
    if (receiver)
        deliverTouches(*receiver, phase, touches);
}

void UIScene::deliverTouches(UIScreen& screen, TouchPhase phase, const Touches& touches)
{
    // A screen that declines input also loses the focus, so later events reach no screen until
    // m_nFocus is set again.
    if (screen.getIsTakingInput())
        screen.onTouches(phase, touches);
    else
        m_nFocus = kNoScreen;
}

// Keys

void UIScene::keyOnPress(KEY_CODE key)
{
    if (key == KEY_CODE::F1 || key == KEY_CODE::F2)
        return;
    UIScreen* focus = getFocusNode();
    // The first press binds the key to the screen in front, and repeats keep that binding. A key
    // held since screen 3 was in front sends nothing to screen 5 until it is released and pressed
    // anew.
    if (!focus || m_mapPressedKeys.try_emplace(key, m_nFocus).first->second != m_nFocus)
        return;
    if (focus->getIsTakingInput())
        focus->keyOnPress(key);
}

void UIScene::keyOnRelease(KEY_CODE key)
{
    // The binding is removed even if the release is not delivered, or the key would stay dead for
    // other screens.
    const auto press = m_mapPressedKeys.extract(key);
    UIScreen* focus = getFocusNode();
    if (press && press.mapped() == m_nFocus && focus && focus->getIsTakingInput())
        focus->keyOnRelease(key);
}

} // namespace tarv
