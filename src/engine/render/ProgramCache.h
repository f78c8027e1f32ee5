#pragma once

#include "engine/render/ProgramState.h"

namespace engine {

enum class StandardProgram
{
    /// The texel times the vertex colour.
    Sprite,
    /// The texel alone, for untinted pictures.
    PlainSprite,
    /// Untextured, in the vertex colours.
    VertexColor,
    /// Untextured, in the colour of the uniform `u_color`; reads only `a_position`.
    UniformColor,
    /// Discards texels whose alpha is not above the uniform `u_threshold`.
    AlphaTest
};

/// Keeps programs by key for the whole run, each with the one state that its users share.
class ProgramCache
{
public:
    ProgramCache();

    /// Null when nothing is cached under the key.
    ProgramState* find(std::string_view key) const;
    /// What is cached under the key, made from the sources if nothing was.
    ProgramState* add(std::string_view key, std::string_view vertexSource, std::string_view fragmentSource);
    ProgramState* standard(StandardProgram program) const { return m_standard[static_cast<std::size_t>(program)]; }

private:
    std::map<std::string, Ref<ProgramState>, std::less<>> m_states;
    std::vector<Ref<ProgramState>> m_standard;
};

ProgramCache& programs();

} // namespace engine
