#pragma once

namespace tarv {

/// What the three values h, s and v of a colour setting mean. Hues are degrees; all else runs from 0 to 1.
enum class NODE_COLOR_TYPE
{
    RGB = 0,
    HSL = 1,
    HSV = 3,
};

/// How a node's colours are changed as it is drawn. The defaults change nothing.
struct ColorSetting
{
    NODE_COLOR_TYPE type = NODE_COLOR_TYPE::RGB;
    /// Whether h, s and v shift each pixel's colour or replace it.
    bool add = true;
    float h = 0;
    float s = 0;
    float v = 0;
    float brightness = 1;
    /// 0 is mid-grey all over.
    float contrast = 1;
    /// 0 is grey.
    float saturation = 1;

    bool operator==(const ColorSetting&) const = default;
    bool isNeutral() const { return *this == ColorSetting{.type = type}; }
};

} // namespace tarv
