#pragma once

namespace engine {

class ProgramState;
class Texture;

/// How a fragment joins what is behind it.
enum class Blend
{
    Premultiplied,
    /// For programs whose colour is not yet multiplied by its alpha.
    Straight,
    /// Premultiplied colour that only adds light.
    Additive
};

/// What triangles are drawn with.
struct Material
{
    /// Null draws the vertex colours alone.
    Texture* texture = nullptr;
    /// Null is the standard program.
    ProgramState* state = nullptr;
    Blend blend = Blend::Premultiplied;
};

} // namespace engine
