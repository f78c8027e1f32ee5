/*
 * Builds a tree of widgets from JSON, out of a file or a given text. buildRoot() loads the sprite
 * sheets, then build() makes each node, sets the common keys and goes down into the children.
 * Failures travel as exceptions up to buildOrLog(), which logs them and returns null.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/LayoutNodes.h"
#include "engine/ui/LayoutObject.h"
#include "engine/ui/Widget.h"

#include <json/reader.h>

#include <map>
#include <memory>

namespace engine {
namespace {

/// Levels of JSON, of which each level of nodes takes two.
constexpr int kDeepestNesting = 128;

Json::Value parse(std::string_view text)
{
    Json::CharReaderBuilder builder;
    // Bounds the recursion of build() as well as that of the parser, which throws on deeper text.
    builder["stackLimit"] = kDeepestNesting;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value document;
    if (!reader->parse(text.data(), text.data() + text.size(), &document, nullptr))
        throw std::runtime_error("it is not JSON");
    return document;
}

const Json::Value& document(const std::string& file)
{
    static std::map<std::string, Json::Value> documents;
    if (const auto found = documents.find(file); found != documents.end())
        return found->second;
    const std::optional<std::string> text = Files::read(file);
    if (!text)
        throw std::runtime_error("it cannot be read");
    // Text that fails to parse throws before anything is stored, so the next call reads the file
    // again. The references handed out stay valid, as a map does not move its elements.
    return documents.emplace(file, parse(*text)).first->second;
}

void setUpNode(Node& node, const LayoutObject& object)
{
    node.setName(object.text("name"));
    node.setTag(object.integer("tag", Node::kNoTag));
    node.setZ(object.integer("z"));
    // Without the key the node keeps the size it already has, such as that of its picture.
    if (object.has("size"))
        node.setSize(object.size("size"));
    node.setAnchor(object.point("anchor", node.anchor()));
    node.setPosition(object.point("position"));
    const Vec2 scale = object.point("scale", {1, 1});
    node.setScale(scale.x, scale.y);
    node.setRotation(object.number("rotation"));
    node.setVisible(object.flag("visible", true));
    node.setColor(object.color("color", kWhite));
    node.setOpacity(object.integer("opacity", 255));
    node.setCascadesOpacity(true);
}

void setUpWidget(Widget& widget, const LayoutObject& object)
{
    widget.setTouchEnabled(object.flag("touch", widget.isTouchEnabled()));
    widget.setSwallowsTouches(object.flag("swallow", true));
    widget.setEnabled(object.flag("enabled", true));
}

Node* build(const LayoutObject& object)
{
    Node* node = makeLayoutNode(object);
    auto* widget = dynamic_cast<Widget*>(node);
    setUpNode(*node, object);
    if (widget)
        setUpWidget(*widget, object);

    for (const LayoutObject& childObject : object.objects("children")) {
        Node* child = build(childObject);
        node->addChild(child);
        // Under a node that is no widget the pins are not read; under a widget an absent pin means
        // left or bottom.
        if (widget) {
            widget->pin(child, childObject.choice<Pin>("pinX", {"left", "center", "right", "stretch"}),
                        childObject.choice<Pin>("pinY", {"bottom", "center", "top", "stretch"}));
        }
    }
    return node;
}

Widget* buildRoot(const LayoutObject& object)
{
    // The sheets come first because the nodes look up their frames while they are being made.
    for (const std::string& sheet : object.texts("sheets"))
        spriteFrames().addSheet(sheet);
    auto* root = dynamic_cast<Widget*>(build(object));
    if (!root)
        throw std::runtime_error("its root is no widget");
    return root;
}

template <typename GetDocument>
Widget* buildOrLog(const std::string& name, const GetDocument& getDocument)
{
    try {
        // A document returned by value lives until this full expression ends, long enough for the
        // LayoutObjects that point into it. getDocument() runs inside the try so that its errors
        // are logged too.
        return buildRoot(LayoutObject(getDocument()));
    } catch (const std::exception& error) {
        log("Cannot load the layout %s: %s", name.c_str(), error.what());
        return nullptr;
    }
}

} // namespace

Widget* loadLayout(const std::string& file)
{
    // The return type is spelled out because the lambda would otherwise return a copy of the
    // cached document.
    return buildOrLog(file, [&]() -> const Json::Value& { return document(file); });
}

Widget* parseLayout(std::string_view text, const std::string& name)
{
    return buildOrLog(name, [&] { return parse(text); });
}

} // namespace engine
