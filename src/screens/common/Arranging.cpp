/*
 * Places nodes in a row and creates positioned sprites; addSeedling builds on addSprite and then
 * hides the result.
 */
#include "screens/common/Arranging.h"

#include "engine/graphics/Sprite.h"

using namespace engine;

void centerInRow(const Node* panel, std::initializer_list<RowItem> items)
{
    // Half of every gap and width is taken off the middle. In a panel of 100, widths of 20 and 30
    // with a gap of 10 between them start at 20 and end at 80.
    float x = panel->size().width / 2;
    for (const auto& [node, gap] : items)
        x -= (gap + node->size().width) / 2;
    for (const auto& [node, gap] : items) {
        node->setX(x + gap + node->size().width * node->anchor().x);
        x += gap + node->size().width;
    }
}

Sprite* addSprite(Node& parent, std::string_view frame, Vec2 position, int z)
{
    auto* sprite = make<Sprite>();
    sprite->showFrame(frame);
    sprite->setPosition(position);
    parent.addChild(sprite, z);
    return sprite;
}

Sprite* addSeedling(Node& parent, std::string_view frame, Vec2 position, int z)
{
    Sprite* sprite = addSprite(parent, frame, position, z);
    sprite->setVisible(false);
    sprite->setOpacity(0);
    sprite->setScale(0.1f);
    return sprite;
}
