#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// A style for labels and button titles. `CommonData` has the game's ten.
struct TextInfo
{
    bool hasShadow = false;
    bool hasOutline = false;
    engine::Color textColor = engine::kWhite;
    engine::Color shadowColor = engine::kBlack;
    engine::Vec2 shadowOffset{2, -2};
    int shadowBlur = 1;
    engine::Color outlineColor = engine::kBlack;
    int outlineSize = 1;
};
