/*
 * Supplies the program for a label mode, building it on first use and finding it by key
 * afterwards. The mode selects an ink, a piece of GLSL that turns a glyph texel into a colour.
 * That colour then passes through switchColor, so the setting affects text and effect colours
 * alike.
 */
#include "framework/shaders/LabelCostomProgramState.h"

#include "core/text/StringTools.h"
#include "engine/render/ProgramCache.h"
#include "framework/shaders/ColorShaders.h"

using namespace engine;

namespace tarv {
namespace {

// The text is a format string with the ink as its one argument, so a literal percent sign would
// have to be doubled.
constexpr const char* kMain = R"(
uniform vec4 u_textColor;
uniform vec4 u_effectColor;
uniform int u_effectType;

vec4 getInk(vec4 glyph)
{
    %s
}

void main()
{
    gl_FragColor = switchColor(v_fragmentColor * getInk(texture2D(u_texture, v_texCoord)));
}
)";

constexpr const char* kPictureInk = "return glyph;";
constexpr const char* kAlphaAtlasInk = "return vec4(u_textColor.rgb, u_textColor.a * glyph.a);";
constexpr const char* kDistanceFieldInk =
    "return vec4(u_textColor.rgb, u_textColor.a * smoothstep(0.46, 0.54, glyph.a));";
// Type 0 draws the letter from alpha, type 1 the red channel with the letter cut out, and other
// types the whole red channel.
constexpr const char* kOutlineInk = R"(
    if (u_effectType == 0) return vec4(u_textColor.rgb, u_textColor.a * glyph.a);
    return vec4(u_effectColor.rgb, u_effectColor.a * glyph.r * (u_effectType == 1 ? 1.0 - glyph.a : 1.0));
)";
// Outside the letter the glow fades with the distance value: 0.36 has the root 0.6, for which
// smoothstep gives 0.104 of the effect's alpha. At 0.25 and below nothing remains.
constexpr const char* kGlowInk = R"(
    float letter = smoothstep(0.46, 0.54, glyph.a);
    vec4 color = mix(u_effectColor, u_textColor, letter);
    return vec4(color.rgb, color.a * max(letter, smoothstep(0.5, 1.0, sqrt(glyph.a))));
)";

const char* inkOf(LabelEffect effect, bool distanceField, bool alphaAtlas)
{
    // Outline wins whatever the flags say, while a glow without a distance field gets a plain ink.
    if (effect == LabelEffect::Outline)
        return kOutlineInk;
    if (distanceField)
        return effect == LabelEffect::Glow ? kGlowInk : kDistanceFieldInk;
    return alphaAtlas ? kAlphaAtlasInk : kPictureInk;
}

} // namespace

// The sprites' vertex stage serves every mode, since labels too hand over their vertices in world space.
ProgramState* LabelCostomProgramState::getCostomProgramState(LabelEffect effect, bool distanceField, bool alphaAtlas,
                                                             bool shadow)
{
    // The shadow flag does not alter the source, but it gives shadows an entry of their own in the
    // cache.
    const std::string key = StringTools::format("Label_Program_%d_%d_%d_%d_%s", static_cast<int>(effect), distanceField,
                                                alphaAtlas, shadow, getColorSettingKey(m_cSetting).c_str());
    if (ProgramState* cached = programs().find(key))
        return cached;
    const std::string mainFunction = StringTools::format(kMain, inkOf(effect, distanceField, alphaAtlas));
    return programs().add(key, kSpriteVertexSource, getColorFragmentSource(m_cSetting, mainFunction));
}

} // namespace tarv
