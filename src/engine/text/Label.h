#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a UTF-8 text, anchored at its middle. Its size is right as soon as the text is set.
class Label : public Node
{
public:
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

    /// Lets the widget that shows this label follow its size.
    void setOnResized(std::function<void()> callback) { m_onResized = std::move(callback); }

    /// A label of the same kind with the same text and style, without children or a place.
    virtual Label* cloneLabel() const = 0;

protected:
    explicit Label(std::string_view text);

    /// Places the glyphs anew and takes their size.
    void refresh();

private:
    /// Returns the size that the glyphs take.
    virtual Size arrangeGlyphs() = 0;

    std::string m_text;
    std::function<void()> m_onResized;
};

} // namespace engine
