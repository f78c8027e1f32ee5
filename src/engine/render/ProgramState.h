#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/Program.h"

#include <array>
#include <variant>
#include <vector>

namespace engine {

/// A program with values for its uniforms. The renderer copies the values with each draw, so nodes that share a state
/// may each set their own just before they draw.
class ProgramState : public Object
{
public:
    using Value = std::variant<int, float, std::array<float, 4>>;

    struct Uniform
    {
        std::string name;
        Value value;

        bool operator==(const Uniform&) const = default;
    };

    explicit ProgramState(Program* program) : m_program(program) {}

    Program* program() const { return m_program; }
    const std::vector<Uniform>& uniforms() const { return m_uniforms; }

    /// A name that the program lacks is ignored.
    void setUniform(std::string_view name, Value value);
    /// As a `vec4` with channels from 0 to 1.
    void setUniform(std::string_view name, Color color);

private:
    Ref<Program> m_program;
    std::vector<Uniform> m_uniforms;
};

} // namespace engine
