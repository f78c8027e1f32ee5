/*
 * Gives a new layer the window's size and a central pivot.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/View.h"

namespace engine {

Layer::Layer()
{
    Node::setSize(view().windowSize());
    setAnchor(kCenter);
    setPlacedByAnchor(false);
}

} // namespace engine
