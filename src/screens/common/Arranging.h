#pragma once

#include "engine/base/Geometry.h"

#include <initializer_list>
#include <string_view>

namespace engine {
class Node;
class Sprite;
} // namespace engine

/// Putting nodes in their places.

struct RowItem
{
    engine::Node* node;
    /// The space before it.
    float gap = 0;
};

/// Centres a row in the panel's width, whatever the nodes' anchors. Their heights stay as they are.
void centerInRow(const engine::Node* panel, std::initializer_list<RowItem> items);

/// Adds a sprite of a loaded frame. A missing frame gives a sprite without a picture.
engine::Sprite* addSprite(engine::Node& parent, std::string_view frame, engine::Vec2 position, int z);
/// The same, but hidden, clear and tiny, for an animation to grow.
engine::Sprite* addSeedling(engine::Node& parent, std::string_view frame, engine::Vec2 position, int z);
