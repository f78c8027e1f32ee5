#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {

enum class AlignX
{
    Left,
    Center,
    Right
};

enum class AlignY
{
    Top,
    Center,
    Bottom
};

struct TextOutline
{
    Color color = kBlack;
    float width = 0;

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow
{
    Color color = kBlack;
    Vec2 offset;
    float blur = 0;

    bool operator==(const TextShadow&) const = default;
};

/// Everything about a text label but its text. Lengths are in units.
struct TextStyle
{
    /// A font file, or the name of a system font, for which the default font stands.
    std::string font;
    float fontSize = 40;
    bool bold = false;
    Color color;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
    std::optional<Color> glow;

    /// Lines wrap at the box's width, and the text is drawn smaller until it fits. A side of 0 follows the text.
    Size box;
    /// A text that would be wider is drawn smaller. 0 is no limit.
    float maxWidth = 0;
    AlignX alignX = AlignX::Center;
    AlignY alignY = AlignY::Center;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
