/*
 * Wraps a bitmap label in a widget.
 */
#include "engine/ui/AtlasText.h"

#include "engine/scene/View.h"

namespace engine {

// Divides by the content scale: a cell of 32 pixels at scale 2 becomes 16.
AtlasText::AtlasText(std::string_view text, const std::string& image, Size cell, char first)
    : AtlasText(BitmapLabel::fromCharacterMap(text, image, cell / view().contentScale(), first))
{}

AtlasText::AtlasText(BitmapLabel* label) : m_label(label)
{
    wrap(m_label);
}

Widget* AtlasText::cloneContent() const
{
    return make<AtlasText>(m_label->cloneLabel());
}

} // namespace engine
