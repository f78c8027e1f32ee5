/*
 * Recolours a subtree by giving its nodes other programs. The switches each build one ColorSetting
 * and pass it to switchColorProperty, which walks children and parts and hands every node not
 * excluded to setNodeColorProperty. That one chooses between a label's program provider and the
 * program cache used for other nodes.
 */
#include "engine/render/ProgramCache.h"
#include "engine/text/TextLabel.h"
#include "framework/shaders/ColorShaders.h"
#include "framework/shaders/LabelCostomProgramState.h"
#include "framework/tools/Tools.h"

#include <algorithm>

using namespace engine;

namespace tarv {

void Tools::switchColorBrightness(Node* node, bool on, float level, const Excluded& excluded)
{
    // Switching off still walks the subtree, with a level of 1, so the same exclusions should be
    // passed for on and off.
    switchColorProperty(node, {.brightness = on ? level : 1}, excluded);
}

void Tools::switchColorContrast(Node* node, bool on, float level, const Excluded& excluded)
{
    switchColorProperty(node, {.contrast = on ? level : 1}, excluded);
}

void Tools::switchColorStaturation(Node* node, bool on, float level, const Excluded& excluded)
{
    switchColorProperty(node, {.saturation = on ? level : 1}, excluded);
}

void Tools::switchNodeColor(Node* node, NODE_COLOR_TYPE type, bool add, float h, float s, float v,
                            const Excluded& excluded)
{
    switchColorProperty(node, {type, add, h, s, v}, excluded);
}

void Tools::switchColorProperty(Node* node, const ColorSetting& setting, const Excluded& excluded)
{
    // Returning before the recursion is what spares everything below an excluded node as well.
    if (!node || std::ranges::find(excluded, node) != excluded.end())
        return;
    for (Node* child : node->children())
        switchColorProperty(child, setting, excluded);
    for (Node* part : node->parts())
        switchColorProperty(part, setting, excluded);
    setNodeColorProperty(node, setting);
}

void Tools::setNodeColorProperty(Node* node, const ColorSetting& setting)
{
    // Text labels take a provider instead of a program state, and a null provider removes the
    // custom one. The setting is tested for being neutral on both paths, so plain nodes do not get
    // a colour program.
    if (auto* label = dynamic_cast<TextLabel*>(node))
        label->setProgramProvider(setting.isNeutral() ? nullptr : std::make_unique<LabelCostomProgramState>(setting));
    else if (setting.isNeutral())
        handleNodeSharder(node, false, {}, {});
    else
        handleNodeSharder(node, true, getSpriteColorSource(setting),
                          "SwitchColorProperty_" + getColorSettingKey(setting));
}

void Tools::handleNodeSharder(Node* node, bool custom, const std::string& fragmentSource, const std::string& key)
{
    // Labels that are not text labels end up here and keep their program.
    if (!node || dynamic_cast<Label*>(node))
        return;
    node->setProgramState(custom ? programs().add(key, kSpriteVertexSource, fragmentSource)
                                 : programs().add("MyNormalProgram", kSpriteVertexSource, kSpriteFragmentSource));
}

} // namespace tarv
