/*
 * Keeps a label's node size in step with its text: a changed text is arranged by the subclass
 * before the callback hears of it.
 */
#include "engine/text/Label.h"

namespace engine {

Label::Label(std::string_view text) : m_text(text)
{
    // No refresh here: arrangeGlyphs is still pure virtual during this constructor, so the
    // subclass's own constructor has to call it.
    setAnchor(kCenter);
}

void Label::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    refresh();
}

void Label::refresh()
{
    setSize(arrangeGlyphs());
    if (m_onResized)
        m_onResized();
}

} // namespace engine
