#pragma once

namespace engine {
enum class Key;
}

namespace tarv {

/// Keys as the screens see them, whatever device they came from.
enum class KEY_CODE
{
    Up,
    Down,
    Left,
    Right,
    Menu,
    Ok,
    Back,
    Other,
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
    F12,
};

/// Whatever reacts to keys.
class KeyDelegate
{
public:
    static KEY_CODE getKeyCode(engine::Key key);

    virtual ~KeyDelegate() = default;

    virtual void keyOnPress(KEY_CODE /*key*/) {}
    virtual void keyOnRelease(KEY_CODE /*key*/) {}
};

} // namespace tarv
