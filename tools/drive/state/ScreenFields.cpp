#include "drive/Extensions.h"
#include "engine/scene/Node.h"

namespace drive {
namespace {

/// A name that is taken already gets the name of the widget around it in front, as `press` would need it.
void collectTexts(engine::Node& node, const std::string& around, Json::Value& texts)
{
    if (!node.isVisible())
        return;
    const std::string& name = node.name();
    if (const std::string text = textOf(node).value_or(""); !text.empty() && !name.empty())
        texts[texts.isMember(name) ? around + "/" + name : name] = text;
    for (const auto& group : {node.parts(), node.children()}) {
        for (engine::Node* below : group)
            collectTexts(*below, name.empty() ? around : name, texts);
    }
}

const StateFields screen([](const Driver& driver, Json::Value& state) {
    state["front"] = driver.frontName();
    state["texts"] = Json::objectValue;
    if (engine::Node* front = driver.front())
        collectTexts(*front, {}, state["texts"]);
});

} // namespace
} // namespace drive
