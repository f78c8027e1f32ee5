#pragma once

#include "engine/base/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A vertex and a fragment shader, compiled when first used.
///
/// Ahead of both sources stands a default precision; ahead of the vertex source the uniforms `u_projection` and
/// `u_modelViewProjection`, and ahead of the fragment source the sampler `u_texture`. Nodes hand over their vertices in
/// world space, so for them the two matrices are the same. Texels and sprites' vertex colours are premultiplied, and so
/// must the result be unless it is drawn with `Blend::Straight`.
class Program : public Object
{
public:
    /// The locations of `a_position`, `a_color` and `a_texCoord`.
    enum Attribute : unsigned
    {
        kPosition,
        kColor,
        kTexCoord
    };

    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program() override;

    /// Whether it compiles and links. The errors are logged once; a broken program draws nothing.
    bool link();
    /// Makes it the current GL program and sets the matrices of what is being painted. False if it is broken.
    bool use();
    /// -1 when the program has no such uniform.
    int uniformLocation(std::string_view name);

    const std::string& fragmentSource() const { return m_fragmentSource; }

private:
    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::map<std::string, int, std::less<>> m_locations;
    unsigned m_name = 0;
    bool m_broken = false;
};

/// Passes on `v_fragmentColor` and `v_texCoord`.
extern const char* const kSpriteVertexSource;
/// The texel times the vertex colour.
extern const char* const kSpriteFragmentSource;

} // namespace engine
