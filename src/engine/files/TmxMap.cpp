/*
 * Reads the object groups of a TMX map from a file or an archive entry. Both loaders get the text
 * and pass it to `parse`, which finds the groups and works out the map's height; `readGroup` hands
 * that height on to `readObject`, which needs it to turn y upwards. Attributes and custom
 * properties end up together as text values.
 */
#include "engine/files/TmxMap.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/ZipArchive.h"

#include <pugixml.hpp>

namespace engine {
namespace {

// Zero when the attribute is absent, so groups without an offset need no special case.
double number(pugi::xml_node node, const char* attribute)
{
    return node.attribute(attribute).as_double();
}

TmxProperties attributesOf(pugi::xml_node node)
{
    TmxProperties values;
    for (const pugi::xml_attribute attribute : node.attributes())
        values.set(attribute.name(), attribute.value());
    return values;
}

void addCustomProperties(TmxProperties& values, pugi::xml_node node)
{
    for (const pugi::xml_node property : node.child("properties").children("property")) {
        // The editor writes a text of several lines as the element's content.
        const pugi::xml_attribute value = property.attribute("value");
        values.set(property.attribute("name").value(), value ? value.value() : property.child_value());
    }
}

TmxProperties readObject(pugi::xml_node object, double mapHeight)
{
    const pugi::xml_node group = object.parent();
    TmxProperties values = attributesOf(object);
    // The group's offset is folded in, so the position holds without knowing the group.
    values.set("x", std::to_string(number(object, "x") + number(group, "offsetx")));
    // The file measures y down from the top, the engine up from the bottom: without an offset, 100
    // on a map 320 high becomes 220.
    values.set("y", std::to_string(mapHeight - number(object, "y") + number(group, "offsety")));
    addCustomProperties(values, object);
    return values;
}

TmxObjectGroup readGroup(pugi::xml_node node, double mapHeight)
{
    TmxObjectGroup group{attributesOf(node)};
    addCustomProperties(group.properties, node);
    for (const pugi::xml_node object : node.children("object"))
        group.objects.push_back(readObject(object, mapHeight));
    return group;
}

} // namespace

std::optional<TmxMap> TmxMap::load(const std::string& file)
{
    const auto text = Files::read(file);
    return text ? parse(*text, file) : std::nullopt;
}

std::optional<TmxMap> TmxMap::loadFromArchive(const std::string& archive, const std::string& entry,
                                              const std::string& password)
{
    // An archive that does not open or an entry that cannot be read gives nothing, and parsing is
    // skipped.
    const auto zip = ZipArchive::open(archive, password);
    const auto text = zip ? zip->read(entry) : std::nullopt;
    return text ? parse(*text, archive + "/" + entry) : std::nullopt;
}

// The name serves only the log message. The parser copies the text, so the view need not outlive
// the call.
std::optional<TmxMap> TmxMap::parse(std::string_view text, const std::string& name)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.child("map");
    // Well-formed XML with another root element is refused too.
    if (!parsed || !root) {
        log("%s is not a map: %s", name.c_str(), parsed ? "no map element" : parsed.description());
        return std::nullopt;
    }

    // Tiles times the height of a tile: 10 rows of 32 make 320.
    const double height = number(root, "height") * number(root, "tileheight");
    // Layers may be sorted into folders; the groups inside a tile set are collision shapes and no layers.
    pugi::xpath_node_set groups = root.select_nodes("objectgroup | .//group/objectgroup");
    // An XPath union comes in no set order; sorting restores that of the document.
    groups.sort();

    TmxMap map;
    for (const pugi::xpath_node& group : groups)
        map.objectGroups.push_back(readGroup(group.node(), height));
    return map;
}

} // namespace engine
