/*
 * Defines the text styles that `CommonData` declares. The button, title and red shop styles come
 * from one helper and differ in outline and shadow; the rest name just the fields they change.
 */
#include "board/data/CommonData.h"

using namespace engine;

namespace {

constexpr Color WoodOutline{205, 102, 60, 220};
// Shared by the red button and red shop styles, which differ only in outline size, 4 against 1.
constexpr Color RedOutline{100, 0, 0, 150};

constexpr TextInfo outlinedWhite(Color outline, int outlineSize, Vec2 shadowOffset = {}, int shadowBlur = 0)
{
    // Designated initializers must follow the order in which `TextInfo` declares its fields.
    // `textColor` is not set, so it keeps the default of `TextInfo`.
    return {.hasShadow = true,
            .hasOutline = true,
            .shadowColor = {50, 50, 50, 200},
            .shadowOffset = shadowOffset,
            .shadowBlur = shadowBlur,
            .outlineColor = outline,
            .outlineSize = outlineSize};
}

} // namespace

const TextInfo CommonData::m_cTextInfoButtonGreen = outlinedWhite({46, 139, 87, 150}, 4);
const TextInfo CommonData::m_cTextInfoButtonBlue = outlinedWhite({0, 178, 238, 150}, 4);
const TextInfo CommonData::m_cTextInfoButtonRed = outlinedWhite(RedOutline, 4);
const TextInfo CommonData::m_cTextInfoShopRed = outlinedWhite(RedOutline, 1);
const TextInfo CommonData::m_cTextInfoTitleWood = outlinedWhite(WoodOutline, 4, {6, -6}, 10);
const TextInfo CommonData::m_cTextInfoWoodButton = outlinedWhite(WoodOutline, 4, {4, -4}, 4);
const TextInfo CommonData::m_cTextInfoUserInfo = {.hasOutline = true};
const TextInfo CommonData::m_cTextInfoTextSetting = {.textColor = {163, 34, 36}};
const TextInfo CommonData::m_cTextInfoDialogText = {.textColor = {238, 118, 0}};
const TextInfo CommonData::m_cTextInfoShopText = {
    .hasShadow = true, .hasOutline = true, .textColor = {191, 235, 195}, .shadowBlur = 2};
