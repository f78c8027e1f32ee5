#include "core/config/BuildSettings.h"

namespace tarv {

const char* const BuildSettings::firstTimeHost = TABLEWREN_FIRST_TIME_HOST;
const char* const BuildSettings::secondTimeHost = TABLEWREN_SECOND_TIME_HOST;
const std::array<std::uint32_t, 4> BuildSettings::textureKey = {TABLEWREN_TEXTURE_KEY};

} // namespace tarv
