/*
 * Keeps one value per uniform name by overwriting a known name in place, and scales colour
 * channels so that 51 becomes 0.2.
 */
#include "engine/render/ProgramState.h"

#include <algorithm>

namespace engine {

void ProgramState::setUniform(std::string_view name, Value value)
{
    if (const auto known = std::ranges::find(m_uniforms, name, &Uniform::name); known != m_uniforms.end())
        known->value = value;
    else
        m_uniforms.push_back({std::string(name), value});
}

void ProgramState::setUniform(std::string_view name, Color color)
{
    setUniform(name, std::array{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f});
}

} // namespace engine
