#pragma once

#include "engine/base/Geometry.h"
#include "framework/shaders/ColorSetting.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Action;
class Animation;
class Button;
class Node;
class Sprite;
} // namespace engine

namespace tarv {

enum class RELATIVE_VERTICAL_TYPE
{
    Above,
    Below,
    Center,
    InsideTop,
    InsideBottom,
};

enum class RELATIVE_HORIZONTAL_TYPE
{
    LeftOf,
    RightOf,
    Center,
    InsideLeft,
    InsideRight,
};

/// One node of a row, and the space before it.
struct ChildInfo
{
    engine::Node* node = nullptr;
    float gap = 0;
};

/// Operations on nodes. None fails: a null node, or one without the parent it needs, gives (0, 0), null or no effect.
class Tools
{
public:
    /// Nodes that a colour switch leaves alone, with all below them.
    using Excluded = std::vector<const engine::Node*>;

    // Geometry (ToolsGeometry.cpp)

    /// The node's position in the target's own space.
    static engine::Vec2 getRelativePosition(const engine::Node* node, const engine::Node* target);
    /// A point of one node's space in another's.
    static engine::Vec2 getRelativePosition(engine::Vec2 point, const engine::Node* from, const engine::Node* to);
    /// The position that would place the node against the target's box. It does not move the node.
    static engine::Vec2 setRelativePoint(const engine::Node* node, const engine::Node* target,
                                         RELATIVE_VERTICAL_TYPE vertical, float verticalOffset,
                                         RELATIVE_HORIZONTAL_TYPE horizontal, float horizontalOffset);

    /// The position at which a rescaled node keeps its pivot, given as fractions of its size, where it is now.
    static engine::Vec2 getScaleNodePoint(engine::Vec2 position, engine::Size size, float scaleX, float scaleY,
                                          engine::Vec2 anchor, float newScaleX, float newScaleY, engine::Vec2 pivot);
    static engine::Vec2 getScaleNodePoint(engine::Vec2 position, engine::Size size, float scale, engine::Vec2 anchor,
                                          float newScale, engine::Vec2 pivot);
    static engine::Vec2 getScaleNodePoint(const engine::Node* node, float newScaleX, float newScaleY,
                                          engine::Vec2 pivot);
    static engine::Vec2 getScaleNodePoint(const engine::Node* node, float newScale, engine::Vec2 pivot);
    /// Rescales the node about the pivot.
    static void adjustmentNodeScale(engine::Node* node, float newScaleX, float newScaleY, engine::Vec2 pivot);
    static void adjustmentNodeScale(engine::Node* node, float newScale, engine::Vec2 pivot);

    /// Centres a row, or a column from the bottom up. The nodes, but not the gaps, shrink to a `maxLength` above 0.
    static void adjustMidNodePoint(const engine::Rect& area, bool horizontal, float maxLength,
                                   const std::vector<ChildInfo>& children);
    static void adjustMidNodePoint(const engine::Node* parent, bool horizontal, float maxLength,
                                   const std::vector<ChildInfo>& children);

    // Opacity, pictures and lookup (ToolsAppearance.cpp). An image is a frame's name, or else a file.

    /// On the whole subtree, but not on the widgets' inner parts.
    static void setOpacity(engine::Node* node, int opacity);
    /// On the node and its direct children.
    static void setCascadeOpacityEnabled(engine::Node* node, bool enabled = true);

    static void loadButtonTexture(engine::Button* button, const std::string& normal, bool fromFrameCache);
    static void loadButtonTexture(engine::Button* button, const std::string& normal, const std::string& pressed,
                                  bool fromFrameCache);
    static void loadButtonTexture(engine::Button* button, const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, bool fromFrameCache);
    static void loadButtonAllTexture(engine::Button* button, const std::string& image, bool fromFrameCache);
    /// For sprites and image widgets.
    static void loadNodeTexture(engine::Node* node, const std::string& image, bool fromFrameCache);
    static engine::Sprite* getCaptureTextureSprite(engine::Node* node);

    /// Like `Node::find`, but also among the widgets' inner parts.
    static engine::Node* seekNodeByName(engine::Node* node, std::string_view name);

    /// The pictures that a printf pattern names from `first` to `last`, over `duration` seconds in all. Absent frames
    /// are skipped and their time with them. Null for an empty range.
    static engine::Animation* getSimpleAnimation(const std::string& pattern, int first, int last, float duration,
                                                 bool fromFrameCache = true, bool reverse = false);
    static engine::Action* getSimpleAnimate(const std::string& pattern, int first, int last, float duration,
                                            bool fromFrameCache = true, bool reverse = false);

    /// The files below a folder of the package ("assets/...") with that extension, without the "assets/".
    static std::vector<std::string> getAllFolder(const std::string& folder, const std::string& extension);
    static void traversingFolder(std::vector<std::string>& files, const std::string& folder,
                                 const std::string& extension);

    // Colour switches over a subtree (ToolsColor.cpp). Each replaces whatever setting the nodes had.

    /// The game dims what is unavailable to 0.5.
    static void switchColorBrightness(engine::Node* node, bool on, float level, const Excluded& excluded = {});
    static void switchColorContrast(engine::Node* node, bool on, float level, const Excluded& excluded = {});
    static void switchColorStaturation(engine::Node* node, bool on, float level, const Excluded& excluded = {});
    static void switchNodeColor(engine::Node* node, NODE_COLOR_TYPE type, bool add, float h, float s, float v,
                                const Excluded& excluded = {});
    static void switchColorProperty(engine::Node* node, const ColorSetting& setting, const Excluded& excluded = {});

    /// On this one node.
    static void setNodeColorProperty(engine::Node* node, const ColorSetting& setting);
    /// Has a node that is no label draw with the program cached under the key, or with the plain one.
    static void handleNodeSharder(engine::Node* node, bool custom, const std::string& fragmentSource,
                                  const std::string& key);
};

} // namespace tarv
