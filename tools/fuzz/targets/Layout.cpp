/*
 * Parses the input as a layout, shows it together with a clone, then resizes the original and taps
 * the screen; the clone is made before the resize.
 */
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "fuzz/Rig.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

void showLayout(Rig& rig, const std::string& input)
{
    engine::Widget* root = engine::parseLayout(input, "input");
    if (!root)
        return;
    rig.front()->addChild(root);
    rig.front()->addChild(root->clone());
    root->setSize({2400, 1152});
    rig.tap({640, 360});
}

const Target layout("layout", showLayout);

} // namespace
} // namespace fuzz
