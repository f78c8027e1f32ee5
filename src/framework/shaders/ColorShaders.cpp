/*
 * Builds GLSL fragment shaders with a colour setting written in as constants, and the key that
 * tells the programs of different settings apart. In a pixel's path, main calls switchColor, which
 * shifts or replaces the colour, applies brightness, saturation and contrast, and clamps the
 * result. The sprite version divides by alpha before that and multiplies by it again afterwards.
 */
#include "framework/shaders/ColorShaders.h"

#include "core/text/StringTools.h"

namespace tarv {
namespace {

// The placeholders must match the arguments of formatSetting in order and type. The fixed format
// writes 1 as 1.000, since GLSL ES does not convert an int literal to float.
constexpr const char* kConstants = R"(
const int nType = %d;
const int nIsAddType = %d;
const float fAddH = %.3f;
const float fAddS = %.3f;
const float fAddV = %.3f;
const float fBrightnessLevel = %.3f;
const float fContrastLevel = %.3f;
const float fStaturationLevel = %.3f;
)";

// Orange (1, 0.5, 0) has spread 1 and hue 60 * 0.5 = 30, and getPureColor(30) gives (1, 0.5, 0)
// back. For (1, 0, 0.5) the red branch yields -30, and adding 360 makes it 330. Greys have no
// spread and return early, which avoids a division by zero.
constexpr const char* kConversions = R"(
float highest(vec3 c) { return max(c.r, max(c.g, c.b)); }
float lowest(vec3 c) { return min(c.r, min(c.g, c.b)); }

float getHue(vec3 c)
{
    float top = highest(c);
    float spread = top - lowest(c);
    if (spread <= 0.0) return 0.0;
    if (top == c.r) return 60.0 * (c.g - c.b) / spread + (c.g < c.b ? 360.0 : 0.0);
    if (top == c.g) return 60.0 * ((c.b - c.r) / spread + 2.0);
    return 60.0 * ((c.r - c.g) / spread + 4.0);
}

// The fully saturated colour of a hue, which may lie outside 0 to 360.
vec3 getPureColor(float hue)
{
    return clamp(abs(mod(hue / 60.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}

vec3 RgbToHsv(vec3 c)
{
    float value = highest(c);
    return vec3(getHue(c), value > 0.0 ? (value - lowest(c)) / value : 0.0, value);
}

vec3 HsvToRgb(vec3 hsv) { return hsv.z * mix(vec3(1.0), getPureColor(hsv.x), hsv.y); }

vec3 RgbToHsl(vec3 c)
{
    float spread = highest(c) - lowest(c);
    float lightness = (highest(c) + lowest(c)) / 2.0;
    return vec3(getHue(c), spread > 0.0 ? spread / (1.0 - abs(2.0 * lightness - 1.0)) : 0.0, lightness);
}

vec3 HslToRgb(vec3 hsl) { return hsl.z + hsl.y * (1.0 - abs(2.0 * hsl.z - 1.0)) * (getPureColor(hsl.x) - 0.5); }
)";

// Hue may leave its range because getPureColor wraps it, while saturation is clamped before
// converting back. Grey is taken before brightness is applied, so at saturation 0 brightness has
// no effect. Contrast scales the distance from 0.5: at contrast 0.5, 0.8 becomes 0.65.
constexpr const char* kSteps = R"(
vec3 getColorWithHsv(vec3 values)
{
    if (nType == 0) return values;
    values.y = clamp(values.y, 0.0, 1.0);
    return nType == 1 ? HslToRgb(values) : HsvToRgb(values);
}

vec3 getColorWithAddHsv(vec3 c, vec3 shift)
{
    return getColorWithHsv((nType == 0 ? c : nType == 1 ? RgbToHsl(c) : RgbToHsv(c)) + shift);
}

vec3 getColorProperty(vec3 c)
{
    vec3 grey = vec3(dot(c, vec3(0.2125, 0.7154, 0.0721)));
    return mix(vec3(0.5), mix(grey, c * fBrightnessLevel, fStaturationLevel), fContrastLevel);
}

vec4 switchColor(vec4 c)
{
    vec3 values = vec3(fAddH, fAddS, fAddV);
    vec3 rgb = nIsAddType == 1 ? getColorWithAddHsv(c.rgb, values) : getColorWithHsv(values);
    return vec4(clamp(getColorProperty(rgb), 0.0, 1.0), c.a);
}

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
)";

// A colour put on premultiplied texels as they are would fill the sprite's transparent corners too.
constexpr const char* kSpriteMain = R"(
void main()
{
    vec4 texel = v_fragmentColor * texture2D(u_texture, v_texCoord);
    vec4 switched = switchColor(vec4(texel.rgb / max(texel.a, 0.001), texel.a));
    gl_FragColor = vec4(switched.rgb * switched.a, switched.a);
}
)";

std::string formatSetting(const char* format, const ColorSetting& setting)
{
    return StringTools::format(format, static_cast<int>(setting.type), setting.add, setting.h, setting.s, setting.v,
                               setting.brightness, setting.contrast, setting.saturation);
}

} // namespace

std::string getColorSettingKey(const ColorSetting& setting)
{
    // Keys carry six decimals and the constants three, so 0.1 and 0.1001 get separate keys though
    // both are compiled as 0.100.
    return formatSetting("%d_%d_%f_%f_%f_%f_%f_%f", setting);
}

std::string getColorFragmentSource(const ColorSetting& setting, std::string_view mainFunction)
{
    // GLSL needs functions and constants declared before use, which fixes the order of the pieces.
    return formatSetting(kConstants, setting).append(kConversions).append(kSteps).append(mainFunction);
}

std::string getSpriteColorSource(const ColorSetting& setting)
{
    return getColorFragmentSource(setting, kSpriteMain);
}

} // namespace tarv
