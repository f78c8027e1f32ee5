#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Button;
class Widget;
} // namespace engine

namespace desktop {

/// A modal panel of the host's own, shown over whatever the game shows. It is answered exactly once: by its
/// "Button_Yes", by its "Button_No" or the back key, or by a call.
class Sheet : public engine::Scene
{
public:
    using Respond = std::function<void(bool yes)>;

    /// Shows the layout at once. If there is no such layout the answer is no.
    static Sheet* open(const std::string& layout, Respond respond = {});

    Sheet(const std::string& layout, Respond respond);

    void setText(std::string_view label, const std::string& text);
    /// A button without a title is left out, and the other one takes the middle.
    void setTitles(const std::string& yes, const std::string& no);

    /// False while it opens.
    bool takesTouches() const { return m_takesTouches; }
    void answer(bool yes);

private:
    void showLayout();
    void bind(engine::Button* button, bool yes);
    void onTouch(engine::TouchPhase phase, const engine::Touch& touch);

    Respond m_respond;
    engine::Widget* m_layout;
    engine::Button* m_yes;
    engine::Button* m_no;
    engine::Button* m_held = nullptr;
    bool m_takesTouches = false;
    bool m_answered = false;
};

} // namespace desktop
