/*
 * Gathers triangles into batches that share texture, program, uniforms and blending, and draws
 * each batch with one call. `enqueue` stores pointers into the draw list, so its commands must
 * stay in place until `flush` has drawn the batches in order. For each batch `paintBatch` picks
 * the program, binds the texture, sets the blending and copies the vertices into one array. The
 * program and blending that a custom command leaves behind therefore do not matter to the next
 * batch.
 */
#include "engine/render/Painter.h"
#include "engine/render/ProgramCache.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

using Triangles = DrawList::Triangles;

/// How many batches a command may be moved behind in search of its own.
constexpr std::size_t kLookBack = 12;

constexpr Program::Attribute kAttributes[] = {Program::kPosition, Program::kColor, Program::kTexCoord};

bool drawAlike(const Triangles& one, const Triangles& other)
{
    // Whether they are tinted is left out, because `paintBatch` settles that for the batch as a
    // whole.
    return one.texture.get() == other.texture.get() && one.program.get() == other.program.get() &&
           one.blend == other.blend && one.uniforms == other.uniforms;
}

Program& standard(StandardProgram program)
{
    return *programs().standard(program)->program();
}

void setUniform(int location, const ProgramState::Value& value)
{
    if (const auto* whole = std::get_if<int>(&value))
        glUniform1i(location, *whole);
    else if (const auto* number = std::get_if<float>(&value))
        glUniform1f(location, *number);
    else
        glUniform4fv(location, 1, std::get<std::array<float, 4>>(value).data());
}

/// The alpha that is written stays right for drawing the result again as a premultiplied texture.
void setBlending(Blend blend)
{
    glEnable(GL_BLEND);
    switch (blend) {
    case Blend::Premultiplied:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Straight:
        // Alpha has a factor of its own: 0.5 over an opaque pixel gives 0.5 + 0.5 = 1, where
        // GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
        return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive:
        return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    }
}

void drawVertices(const std::vector<Vertex>& vertices)
{
    const Vertex& first = vertices.front();
    // With no buffer bound, the pointers below are read as addresses in memory and not as offsets
    // into a buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(Program::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    std::ranges::for_each(kAttributes, glEnableVertexAttribArray);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    // Custom commands enable only what they supply; the rest must not point at memory that is gone.
    std::ranges::for_each(kAttributes, glDisableVertexAttribArray);
    Painter::countDrawCalls(1);
}

} // namespace

// Triangles may join an earlier batch if they touch nothing that was queued since, so a row of buttons with titles
// takes two draw calls and not two for each.
void Painter::enqueue(const Triangles& triangles)
{
    const auto overlaps = [&](const Triangles* other) { return other->bounds.intersects(triangles.bounds); };
    const auto oldest = m_batches.rbegin() + static_cast<std::ptrdiff_t>(std::min(m_batches.size(), kLookBack));
    const auto alike = std::find_if(m_batches.rbegin(), oldest,
                                    [&](const Batch& batch) { return drawAlike(*batch.front(), triangles); });
    const auto blocks = [&](const Batch& batch) { return std::ranges::any_of(batch, overlaps); };
    // Joining a batch means being drawn before the newer ones, so only those are checked for
    // overlap. With a button batch and then a title batch queued, the next button joins the first
    // if it touches no title. If a batch blocks, no older match is sought, as the same batch would
    // lie in its way.
    if (alike != oldest && std::none_of(m_batches.rbegin(), alike, blocks))
        alike->push_back(&triangles);
    else
        m_batches.push_back({&triangles});
}

void Painter::flush()
{
    for (const Batch& batch : m_batches)
        paintBatch(batch);
    m_batches.clear();
}

void Painter::paintBatch(const Batch& batch)
{
    const Triangles& first = *batch.front();
    const bool untinted = std::ranges::all_of(batch, &Triangles::untinted);
    if (!useProgram(first, untinted))
        return;
    if (first.texture)
        glBindTexture(GL_TEXTURE_2D, first.texture->glName());

    // With alpha 1 everywhere blending would replace the pixel anyway, so it is turned off. A
    // program of the triangles' own may output another alpha, and additive blending needs what is
    // behind.
    const bool isOpaque = untinted && !first.program && first.texture && first.texture->isOpaque();
    if (isOpaque && first.blend != Blend::Additive)
        glDisable(GL_BLEND);
    else
        setBlending(first.blend);

    m_batchVertices.clear();
    for (const Triangles* triangles : batch) {
        const Vertex* vertices = &m_list.vertices[triangles->firstVertex];
        m_batchVertices.insert(m_batchVertices.end(), vertices, vertices + triangles->vertexCount);
    }
    drawVertices(m_batchVertices);
}

// Leaves the chosen program in use, as `glUniform` needs. Without a texture the vertex colours win
// over all else. While a stencil is written, a threshold comes before the triangles' own program,
// because a fragment marks the stencil whatever its alpha unless the program discards it. False
// makes `paintBatch` skip the batch.
bool Painter::useProgram(const Triangles& triangles, bool untinted) const
{
    if (!triangles.texture)
        return standard(StandardProgram::VertexColor).use();
    if (m_stencilOptions && m_stencilOptions->alphaThreshold) {
        Program& program = standard(StandardProgram::AlphaTest);
        const bool usable = program.use();
        glUniform1f(program.uniformLocation("u_threshold"), *m_stencilOptions->alphaThreshold);
        return usable;
    }
    if (!triangles.program)
        return standard(untinted ? StandardProgram::PlainSprite : StandardProgram::Sprite).use();
    if (!triangles.program->use())
        return false;
    for (const auto& [name, value] : triangles.uniforms)
        setUniform(triangles.program->uniformLocation(name), value);
    return true;
}

} // namespace engine
