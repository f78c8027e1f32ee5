#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"
#include "framework/input/KeyDelegate.h"
#include "framework/screen/UIBaseInfo.h"

#include <deque>

namespace engine {
class Widget;
}

namespace tarv {

/// What `UILayer` and `UIDialog` share. The scene hands keys and touches to the screen in front, which offers each
/// touch to the widgets of its whole subtree, topmost first, until one swallows it. A screen inside another screen is
/// offered nothing itself, though its widgets are.
class UIScreen : public engine::Layer, public UIBaseInfo, public KeyDelegate
{
public:
    virtual std::string getClassName() const = 0;

    /// Whether the scene may hand it input when it is in front.
    virtual bool getIsTakingInput() const { return true; }

    /// Makes the screen itself a candidate for touches, behind the widgets drawn over it. Off at first.
    void setTouchEnabled(bool enabled) { m_bIsTouchEnabled = enabled; }
    bool isTouchEnabled() const { return m_bIsTouchEnabled; }
    /// Whether a touch that the screen takes is kept from its widgets of negative z. On at first.
    void setSwallowsTouches(bool swallows) { m_bIsSwallowTouches = swallows; }

    /// For screens that switch their own touch on. Only a touch that `onTouchBegan` took reaches the other three.
    virtual bool onTouchBegan(const engine::Touch& /*touch*/) { return m_bIsTouchEnabled; }
    virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(const engine::Touch& /*touch*/) {}
    virtual void onTouchCancelled(const engine::Touch& /*touch*/) {}

    /// Called by the scene. Only the first touch of the list is routed.
    virtual void onTouches(engine::TouchPhase phase, const engine::Touches& touches);

protected:
    /// Whether any candidate took the touch in progress.
    bool getIsTouchTaken() const { return !m_touchList.empty(); }

private:
    /// Null stands for the screen itself, which must not keep itself alive.
    using Candidate = engine::Ref<engine::Widget>;

    void checkTouchEnable(engine::Node* node);
    void offerTouch(const engine::Touch& touch);
    void followTouch(engine::TouchPhase phase, const engine::Touch& touch);
    void followOwnTouch(engine::TouchPhase phase, const engine::Touch& touch);
    bool getIsOnScreen(const engine::Node* node) const;

    std::deque<Candidate> m_touchList;
    bool m_bIsTouchEnabled = false;
    bool m_bIsSwallowTouches = true;
};

} // namespace tarv
