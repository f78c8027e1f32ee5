#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// The style of a label or a button's title. `CommonData` holds the game's styles.
struct TextInfo
{
    bool m_bIsShadow = false;
    bool m_bIsOutline = false;
    engine::Color m_cTextColor = engine::kWhite;
    engine::Color m_cShadowColor = engine::kBlack;
    engine::Vec2 m_cShadowOffset = {2, -2};
    int m_nShadowBlur = 1;
    engine::Color m_cOutlineColor = engine::kBlack;
    int m_nOutlineSize = 1;
};
