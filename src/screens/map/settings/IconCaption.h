#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Text;
class Widget;
} // namespace engine

/// An icon with a caption beside it, in place of a button's title. They hang on the title, and so swell with it.
class IconCaption
{
public:
    /// A null button is ignored. Without a size the icon has its picture's.
    void attach(engine::Button* button, const std::string& frame, std::optional<engine::Size> iconSize = {});
    engine::Text* caption() const { return m_pCaption; }
    /// Centres the pair on the button, that much above its middle.
    void arrange(float lift) const;

private:
    engine::Widget* m_pIcon = nullptr;
    engine::Text* m_pCaption = nullptr;
};
