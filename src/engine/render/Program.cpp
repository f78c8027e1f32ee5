/*
 * Builds a GL program from two shader sources on the first call that needs one. use() and
 * uniformLocation() both go through link(), so a caller need not link first. A nonzero m_name
 * means that linking was tried, and m_broken keeps the outcome, so a failed program is neither
 * compiled nor logged a second time.
 */
#include "engine/render/Program.h"

#include "engine/base/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Painter.h"

#include <GLES2/gl2.h>

namespace engine {

const char* const kSpriteVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

const char* const kSpriteFragmentSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
})";

namespace {

constexpr const char* kVertexPreamble = R"(
precision highp float;
uniform mat4 u_projection;
uniform mat4 u_modelViewProjection;
)";

// Medium precision cannot tell the texels of a large sheet apart.
constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
uniform highp sampler2D u_texture;
#else
precision mediump float;
uniform sampler2D u_texture;
#endif
)";

/// Units of depth between the middle of the depth range and either end.
constexpr float kDepthRange = 8192;

void logErrors(GLuint object, decltype(&glGetShaderInfoLog) readLog)
{
    // Starts empty so that log() gets a terminated string even if GL writes nothing.
    char errors[1024] = "";
    readLog(object, sizeof errors, nullptr, errors);
    log("A shader program is broken: %s", errors);
}

void attachShader(GLuint program, GLenum kind, const char* preamble, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* texts[] = {preamble, source.c_str()};
    // GL joins the two strings into one source; without lengths it reads each up to its
    // terminator.
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        logErrors(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it while it is attached and frees it along with the
    // program.
    glDeleteShader(shader);
}

void setMatrix(int location, const Matrix& m)
{
    // Column by column, as GL expects. Depth is scaled and flipped on the way: z = 4096 becomes
    // -0.5, and z = 8192 becomes -1, the near end.
    const float columns[] = {m.a, m.b, 0, 0, m.c, m.d, 0, 0, 0, 0, -1 / kDepthRange, 0, m.tx, m.ty, 0, 1};
    if (location >= 0)
        glUniformMatrix4fv(location, 1, GL_FALSE, columns);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : m_vertexSource(vertexSource), m_fragmentSource(fragmentSource)
{}

Program::~Program()
{
    if (m_name)
        glDeleteProgram(m_name);
}

bool Program::link()
{
    if (m_name)
        return !m_broken;
    GlContext::require();
    m_name = glCreateProgram();
    attachShader(m_name, GL_VERTEX_SHADER, kVertexPreamble, m_vertexSource);
    attachShader(m_name, GL_FRAGMENT_SHADER, kFragmentPreamble, m_fragmentSource);
    // Bound locations take effect at the next link, so these calls must come before glLinkProgram.
    glBindAttribLocation(m_name, kPosition, "a_position");
    glBindAttribLocation(m_name, kColor, "a_color");
    glBindAttribLocation(m_name, kTexCoord, "a_texCoord");
    glLinkProgram(m_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    m_broken = !linked;
    if (m_broken)
        logErrors(m_name, glGetProgramInfoLog);
    return !m_broken;
}

bool Program::use()
{
    if (!link())
        return false;
    glUseProgram(m_name);
    // Uniforms are set on the current program, so glUseProgram has to come first.
    setMatrix(uniformLocation("u_projection"), Painter::projection());
    setMatrix(uniformLocation("u_modelViewProjection"), Painter::projection() * Painter::modelView());
    return true;
}

int Program::uniformLocation(std::string_view name)
{
    if (const auto known = m_locations.find(name); known != m_locations.end())
        return known->second;
    const std::string key(name);
    // A missing uniform and a broken program are both remembered as -1, so GL is asked once per
    // name. The key is a std::string because GL needs a terminated name.
    return m_locations[key] = link() ? glGetUniformLocation(m_name, key.c_str()) : -1;
}

} // namespace engine
