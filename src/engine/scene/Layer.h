#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the window. Its position places its lower left corner; it scales and turns about its middle.
class Layer : public Node
{
public:
    Layer();
};

} // namespace engine
