#pragma once

#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// A recorded picture. It keeps its textures and programs, so it can be painted after its nodes are gone; only custom
/// commands depend on the frame they were recorded in.
struct DrawList
{
    struct Triangles
    {
        Ref<Texture> texture;
        /// Null is the standard program.
        Ref<Program> program;
        std::vector<ProgramState::Uniform> uniforms;
        Blend blend = Blend::Premultiplied;
        /// Whether every vertex is opaque white.
        bool untinted = false;
        Rect bounds{};
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    struct Custom
    {
        std::function<void()> call;
        Matrix transform;
    };

    struct Nested
    {
        std::size_t content;
        std::optional<Rect> scissor;
        std::optional<std::size_t> stencil;
        ClipOptions options;
    };

    struct Command
    {
        float globalZ = 0;
        std::variant<Triangles, Custom, Nested> what;
    };

    /// The part of the world that the picture shows.
    Rect area;
    /// In world space, three to a triangle.
    std::vector<Vertex> vertices;
    /// The first is the whole picture; the others are named by `Nested` commands.
    std::vector<std::vector<Command>> groups;

    bool hasCustomCommands = false;
};

} // namespace engine
