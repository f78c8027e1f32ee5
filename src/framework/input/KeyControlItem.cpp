/*
 * Hangs a link item on a node and, when the item is destroyed, clears its neighbours' opposite
 * links so that they don't keep a dangling pointer.
 */
#include "framework/input/KeyControlItem.h"

using namespace engine;

namespace tarv {

KeyControlItem* KeyControlItem::create(Node* node)
{
    auto* item = make<KeyControlItem>();
    item->setBindNode(node);
    return item;
}

KeyControlItem::KeyControlItem()
{
    setName("KeyControlItem");
}

KeyControlItem::~KeyControlItem()
{
    for (std::size_t direction = 0; direction < m_neighbours.size(); ++direction) {
        // (3 + 2) % 4 is 1, so the neighbour on the Left loses its Right. Nothing checks that this
        // link points here, so links must be made in pairs.
        if (KeyControlItem* neighbour = m_neighbours[direction])
            neighbour->m_neighbours[(direction + 2) % m_neighbours.size()] = nullptr;
    }
}

void KeyControlItem::setBindNode(Node* node)
{
    if (node)
        node->addPart(this);
}

void KeyControlItem::click()
{
    if (m_okCallback && getBindNode())
        m_okCallback(getBindNode());
}

} // namespace tarv
