/*
 * Reduces the engine's keys to the few codes that screens react to, so that several keys can stand
 * for one action and an unlisted key becomes Other.
 */
#include "framework/input/KeyDelegate.h"

#include "engine/scene/Input.h"

using namespace engine;

namespace tarv {

KEY_CODE KeyDelegate::getKeyCode(Key key)
{
    // The offset from F1 carries over, so both enums must keep F1 to F12 consecutive. Key::F3 lies
    // 2 past Key::F1 and gives KEY_CODE::F3.
    if (key >= Key::F1 && key <= Key::F12)
        return static_cast<KEY_CODE>(static_cast<int>(KEY_CODE::F1) + static_cast<int>(key) -
                                     static_cast<int>(Key::F1));

    switch (key) {
    case Key::Up:
        return KEY_CODE::Up;
    case Key::Down:
        return KEY_CODE::Down;
    case Key::Left:
        return KEY_CODE::Left;
    case Key::Right:
        return KEY_CODE::Right;
    case Key::Menu:
    case Key::M:
    case Key::Digit9:
        return KEY_CODE::Menu;
    case Key::Select:
    case Key::Enter:
    case Key::A:
        return KEY_CODE::Ok;
    case Key::Back:
    case Key::Escape:
    case Key::B:
        return KEY_CODE::Back;
    default:
        return KEY_CODE::Other;
    }
}

} // namespace tarv
