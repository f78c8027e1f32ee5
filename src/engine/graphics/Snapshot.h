#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Node;
class Texture;

/// A picture of a node's subtree as it is now, upright in the node's own space and as large as the node; null when the
/// node has no area. `Sprite::fromTexture` shows it at that size. It is as sharp as the frame.
Texture* snapshot(Node& node);
/// The same of any area of the node's space, over a background.
Texture* snapshot(Node& node, const Rect& area, Color background);

/// The stage as the player would see it now, in frame pixels.
Image screenshot();

} // namespace engine
