/*
 * Supplies shared program states, the standard ones by their position in StandardProgram and the
 * others by key. Building the cache calls no GL, because a Program merely stores its sources until
 * it is linked.
 */
#include "engine/render/ProgramCache.h"

namespace engine {

namespace {

constexpr const char* kPlainSpriteFragmentSource = R"(
varying vec2 v_texCoord;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord);
})";

constexpr const char* kVertexColorFragmentSource = R"(
varying vec4 v_fragmentColor;
void main()
{
    gl_FragColor = v_fragmentColor;
})";

// Applies the model-view matrix in the shader, so positions may be in model space. GL leaves the
// size of points undefined unless gl_PointSize is written.
constexpr const char* kPositionVertexSource = R"(
attribute vec4 a_position;
void main()
{
    gl_Position = u_modelViewProjection * a_position;
    gl_PointSize = 1.0;
})";

constexpr const char* kUniformColorFragmentSource = R"(
uniform vec4 u_color;
void main()
{
    gl_FragColor = u_color;
})";

// The threshold itself fails: at 0.5, an alpha of 0.5 is discarded and one of 0.6 is kept.
constexpr const char* kAlphaTestFragmentSource = R"(
uniform float u_threshold;
varying vec2 v_texCoord;
void main()
{
    if (texture2D(u_texture, v_texCoord).a <= u_threshold)
        discard;
    gl_FragColor = vec4(1.0);
})";

ProgramState* makeState(std::string_view vertexSource, std::string_view fragmentSource)
{
    return make<ProgramState>(make<Program>(vertexSource, fragmentSource));
}

} // namespace

// In the order of StandardProgram.
ProgramCache::ProgramCache()
    : m_standard{makeState(kSpriteVertexSource, kSpriteFragmentSource),
                 makeState(kSpriteVertexSource, kPlainSpriteFragmentSource),
                 makeState(kSpriteVertexSource, kVertexColorFragmentSource),
                 makeState(kPositionVertexSource, kUniformColorFragmentSource),
                 makeState(kSpriteVertexSource, kAlphaTestFragmentSource)}
{}

ProgramState* ProgramCache::find(std::string_view key) const
{
    const auto cached = m_states.find(key);
    return cached == m_states.end() ? nullptr : cached->second.get();
}

ProgramState* ProgramCache::add(std::string_view key, std::string_view vertexSource, std::string_view fragmentSource)
{
    // A known key wins, and the sources passed with it are then ignored.
    if (ProgramState* cached = find(key))
        return cached;
    return m_states[std::string(key)] = makeState(vertexSource, fragmentSource);
}

ProgramCache& programs()
{
    // Never deleted, so the cache's programs do not call glDeleteProgram while the process exits.
    static auto* instance = new ProgramCache;
    return *instance;
}

} // namespace engine
