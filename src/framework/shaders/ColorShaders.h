#pragma once

#include "framework/shaders/ColorSetting.h"

#include <string>
#include <string_view>

namespace tarv {

/// The setting as it appears in program cache keys.
std::string getColorSettingKey(const ColorSetting& setting);

/// A fragment shader with the setting compiled in. `mainFunction` calls `vec4 switchColor(vec4)`, which takes and
/// gives straight alpha.
std::string getColorFragmentSource(const ColorSetting& setting, std::string_view mainFunction);

/// That shader for sprites.
std::string getSpriteColorSource(const ColorSetting& setting);

} // namespace tarv
