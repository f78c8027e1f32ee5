#pragma once

namespace engine {

class LayoutObject;
class Node;

/// Makes the node that an object's "type" names, with the keys that only that type has.
Node* makeLayoutNode(const LayoutObject& object);

} // namespace engine
