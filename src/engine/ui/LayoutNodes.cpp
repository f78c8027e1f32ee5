/*
 * Turns the "type" of a layout object into a node through a table of maker functions. Each maker
 * reads the keys that belong to its type, while withPicture(), asPanel(), flipped() and
 * readTextStyle() read those that several types share. Keys common to all nodes, such as the name
 * and position, are left to the caller, and so are the exceptions that a bad value throws.
 */
#include "engine/ui/LayoutNodes.h"

#include "engine/graphics/NineSliceSprite.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CustomImageView.h"
#include "engine/ui/LayoutObject.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

TextStyle readTextStyle(const LayoutObject& object)
{
    TextStyle style;
    style.font = object.text("font");
    style.fontSize = object.number("fontSize", style.fontSize);
    style.color = object.color("textColor", kWhite);
    style.box = object.size("size");
    style.maxWidth = object.number("maxWidth");
    // The words must stand in the order of the enumerators, as their index is cast to the enum;
    // here "center" gives 1.
    style.alignX = object.choice("alignX", {"left", "center", "right"}, style.alignX);
    style.alignY = object.choice("alignY", {"top", "center", "bottom"}, style.alignY);
    // The key alone switches the outline on: an empty object gives a black one of the default
    // width.
    if (const auto outline = object.object("outline"))
        style.outline =
            TextOutline(outline->color("color", kBlack), outline->number("size", TextLabel::kDefaultOutline));
    if (const auto shadow = object.object("shadow"))
        style.shadow = TextShadow(shadow->color("color", kBlack), shadow->point("offset", {2, -2}));
    return style;
}

template <typename T>
T* flipped(T* node, const LayoutObject& object)
{
    node->setFlippedX(object.flag("flipX"));
    node->setFlippedY(object.flag("flipY"));
    return node;
}

template <typename T>
T* withPicture(T* widget, const LayoutObject& object)
{
    // An absent "slice" gives four zeros, and a list of another length throws.
    const std::vector<float> slice = object.numbers("slice", 4);
    widget->setSlice({slice[0], slice[1], slice[2], slice[3]});
    widget->setPicture(object.picture("picture"));
    return flipped(widget, object);
}

Node* asPanel(Panel* panel, const LayoutObject& object)
{
    panel->setFill(object.color("fill", kTransparent));
    // Without the key the panel or list keeps the clipping it was made with.
    if (object.has("clip"))
        panel->setClips(object.flag("clip"));
    return withPicture(panel, object);
}

Node* makeGroup(const LayoutObject&)
{
    auto* group = make<Widget>();
    // Holds unless the layout has an "anchor" key, since setUpNode() falls back to the anchor it
    // finds.
    group->setAnchor({});
    return group;
}

Node* makeSprite(const LayoutObject& object)
{
    auto* sprite = make<Sprite>();
    if (const Picture picture = object.picture("picture"); picture.isFrame)
        sprite->showFrame(picture.name);
    else if (!picture.name.empty())
        sprite->showFile(picture.name);
    return flipped(sprite, object);
}

Node* makeParticles(const LayoutObject& object)
{
    Node* emitter = ParticleEmitter::fromFile(object.text("file"));
    // An emitter that did not load becomes a plain node, so its children and the rest of the
    // layout can still appear.
    return emitter ? emitter : make<Node>();
}

Node* makePanel(const LayoutObject& object)
{
    return asPanel(make<Panel>(), object);
}

Node* makeList(const LayoutObject& object)
{
    // An absent direction gives the enumerator of value 0, which is also what "vertical" stands
    // for.
    auto* list = make<ListView>(object.choice<ListView::Direction>("direction", {"vertical", "horizontal"}));
    list->setGap(object.number("gap"));
    return asPanel(list, object);
}

Node* makeImage(const LayoutObject& object)
{
    return withPicture(make<ImageView>(), object);
}

Node* makeCustomImage(const LayoutObject& object)
{
    const CustomImageView::Values values{object.integer("customInt"), object.number("customNumber"),
                                         object.text("customText"), object.text("customPath")};
    return withPicture(make<CustomImageView>(values), object);
}

Node* makeButton(const LayoutObject& object)
{
    auto* button = make<Button>(Picture{}, object.picture("pressed"), object.picture("disabled"));
    if (const auto title = object.object("title")) {
        button->title()->setStyle(readTextStyle(*title));
        // Comes before the picture gives the button a size: arrangeParts() then carries (0, 10)
        // along as a distance from the middle, where later it would be a place near the corner.
        button->title()->setPosition(title->point("offset"));
        button->setTitle(title->text("text"));
    }
    return withPicture(button, object);
}

Node* makeText(const LayoutObject& object)
{
    return make<Text>(object.text("text"), readTextStyle(object));
}

Node* makeAtlasText(const LayoutObject& object)
{
    const std::string first = object.text("first");
    // Only the first byte of "first" counts, and without it the image starts at the digit 0.
    return make<AtlasText>(object.text("text"), object.text("file"), object.size("cell"),
                           first.empty() ? '0' : first[0]);
}

Node* makeLoadingBar(const LayoutObject& object)
{
    auto* bar = make<LoadingBar>(Picture{}, object.number("percent", 100));
    bar->setDirection(object.choice<LoadingBar::Direction>("direction", {"right", "left"}));
    return withPicture(bar, object);
}

} // namespace

Node* makeLayoutNode(const LayoutObject& object)
{
    static const std::map<std::string, Node* (*)(const LayoutObject&)> makers{
        {"Node", makeGroup}, {"Sprite", makeSprite},       {"Particles", makeParticles},     {"Panel", makePanel},
        {"List", makeList},  {"Image", makeImage},         {"CustomImage", makeCustomImage}, {"Button", makeButton},
        {"Text", makeText},  {"AtlasText", makeAtlasText}, {"LoadingBar", makeLoadingBar}};
    const auto maker = makers.find(object.text("type"));
    // A missing "type" reads as empty text and ends here too.
    if (maker == makers.end())
        throw std::runtime_error("unknown type \"" + object.text("type") + '"');
    return maker->second(object);
}

} // namespace engine
