/*
 * Reads what is on the stage, for scripts and for the driver's own waiting and pressing. `front`
 * picks the node that has the input, and naming, readiness and lookup by path all start from it.
 * The registered `BusyCheck` and `StateFields` functions add what particular parts of the game
 * know.
 */
#include "core/text/StringTools.h"
#include "desktop/host/Sheet.h"
#include "drive/Driver.h"
#include "drive/Extensions.h"
#include "engine/graphics/Snapshot.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/ui/Button.h"
#include "framework/screen/UIManager.h"
#include "framework/screen/UIScene.h"
#include "framework/screen/UIScreen.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace drive {
namespace {

// The demangled name is allocated with malloc, hence `std::free`. In "tarv::UIScreen" the last
// colon is at 5, so the name starts at 6; without a colon, `npos + 1` wraps to 0 and keeps it
// whole.
std::string classNameOf(const Node& node)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    return name.substr(name.rfind(':') + 1);
}

// Walks depth first and lists a match before those beneath it; the starting node itself is not
// tested.
void collectBelow(const Node& node, const std::string& name, std::vector<Node*>& found)
{
    for (const auto& group : {node.children(), node.parts()}) {
        for (Node* below : group) {
            if (below->name() == name)
                found.push_back(below);
            collectBelow(*below, name, found);
        }
    }
}

} // namespace

std::optional<std::string> textOf(Node& node)
{
    if (const auto* button = dynamic_cast<Button*>(&node))
        return button->title()->text();
    // A widget keeps its text in its renderer, while a bare label is tested itself. A failed cast
    // gives null, which the next cast passes on.
    auto* widget = dynamic_cast<Widget*>(&node);
    if (const auto* label = dynamic_cast<Label*>(widget ? widget->renderer() : &node))
        return label->text();
    return std::nullopt;
}

// In a `UIScene` the focused node counts, and any other front scene stands for itself.
Node* Driver::front() const
{
    const auto* gameScene = dynamic_cast<tarv::UIScene*>(stage().frontScene());
    return gameScene ? static_cast<Node*>(gameScene->getFocusNode()) : stage().frontScene();
}

std::string Driver::frontName() const
{
    if (!front())
        return "nothing";
    return stage().overlays().empty() ? classNameOf(*front()) : front()->name();
}

bool Driver::isReady() const
{
    // A sheet answers for itself; the checks on screens and scenes below do not apply to it.
    if (const auto* sheet = dynamic_cast<desktop::Sheet*>(front()))
        return sheet->takesTouches();
    auto* screen = dynamic_cast<tarv::UIScreen*>(front());
    const bool isSceneSettled =
        !stage().isInTransition() && stage().scene() == tarv::UIManager::getInstance()->getNowScene();
    // The order matters: with nothing in front, `screen` is null and the busy checks are not
    // reached.
    return screen && screen->getIsTakingInput() && isSceneSettled &&
           std::ranges::none_of(BusyCheck::all(), [&](const auto& isBusy) { return isBusy(*screen); });
}

Node& Driver::locate(const std::string& path) const
{
    std::vector<Node*> matches;
    if (front())
        matches.push_back(front());
    // Each name replaces the matches with those found at any depth below them, so "Panel/Name"
    // also finds a Name nested deeper in the Panel.
    for (const std::string& name : tarv::StringTools::split(path, "/")) {
        for (const Node* parent : std::exchange(matches, {}))
            collectBelow(*parent, name, matches);
    }
    if (matches.empty())
        throw Failure(frontName() + " has no " + path);
    // If nothing is shown, the first match is returned all the same, and `press` can then say that
    // it is hidden.
    const auto shown = std::ranges::find_if(matches, &Node::isShown);
    return shown != matches.end() ? **shown : *matches.front();
}

std::string Driver::text(const std::string& path) const
{
    if (const auto text = textOf(locate(path)))
        return *text;
    throw Failure(path + " shows no text");
}

Vec2 Driver::centerPixel(const Node& node)
{
    return view().toPixel(node.toWorld(node.size().center()));
}

Json::Value Driver::state() const
{
    Json::Value state(Json::objectValue);
    for (const auto& addFields : StateFields::all())
        addFields(*this, state);
    return state;
}

void Driver::shot(const std::string& file) const
{
    if (!screenshot().savePng(file))
        throw Failure("Cannot write " + file);
}

} // namespace drive
