#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

enum class TouchPhase
{
    Began,
    Moved,
    Ended,
    Cancelled
};

/// One finger. Its points are in world space.
struct Touch
{
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

using Touches = std::vector<Touch>;

enum class Key
{
    Other,
    Up,
    Down,
    Left,
    Right,
    Menu,
    Back,
    Escape,
    Backspace,
    /// A device's enter key, as a remote or a phone has; `Return` is the keyboard's.
    Enter,
    Return,
    KeypadEnter,
    Select,
    Space,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};

enum class KeyPhase
{
    Pressed,
    Released
};

using TouchListener = std::function<void(TouchPhase, const Touches&)>;
using KeyListener = std::function<void(KeyPhase, Key)>;

} // namespace engine
