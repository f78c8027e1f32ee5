/*
 * Leaves text and style to an inner label whose size the widget follows through wrap, and clones
 * by building a new label from both.
 */
#include "engine/ui/Text.h"

namespace engine {

Text::Text(std::string_view text, TextStyle style) : m_label(make<TextLabel>(text, std::move(style)))
{
    wrap(m_label);
}

Text::Text(std::string_view text, std::string_view font, float fontSize)
    : Text(text, {.font = std::string(font), .fontSize = fontSize})
{}

Widget* Text::cloneContent() const
{
    return make<Text>(text(), style());
}

} // namespace engine
