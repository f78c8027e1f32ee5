/*
 * Names test devices for readable test output and walks a tree of nodes to check that its visible
 * texts and buttons fit on the screen.
 */
#include "support/Devices.h"

#include "engine/scene/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

std::string nameOf(const Device& device)
{
    return std::to_string(device.width) + "x" + std::to_string(device.height) + "_" + device.language;
}

void PrintTo(const Device& device, std::ostream* out)
{
    *out << nameOf(device);
}

void expectOnScreen(Node& node, const std::string& where)
{
    // The children are skipped too, since a hidden parent hides them.
    if (!node.isVisible())
        return;
    if (dynamic_cast<Text*>(&node) || dynamic_cast<Button*>(&node)) {
        const Rect box = node.worldBoundingBox();
        const Rect visible = view().visibleRect();
        // Both boxes are upright, so two opposite corners inside mean that the whole box is
        // inside.
        EXPECT_TRUE(visible.contains(box.origin) && visible.contains({box.right(), box.top()}))
            << where << (where.empty() ? "" : ": ") << node.name();
    }
    for (Node* child : node.children())
        expectOnScreen(*child, where);
}
