/*
 * Changes the look of nodes, finds them by name, builds frame animations and lists package files.
 * Calls that work on a tree recurse through the children, and the name search also enters the
 * parts. The button loaders build on one another, from the normal picture up to all three.
 * Animations and file lists are assembled from names, and frames that cannot be found are left
 * out.
 */
#include "core/text/StringTools.h"
#include "engine/files/Files.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Snapshot.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/tools/Tools.h"

#include <algorithm>

using namespace engine;

namespace tarv {
namespace {

constexpr std::string_view kPackageRoot = "assets/";

// Returns the first match in list order, searching each node's whole subtree before the next node.
Node* seekAmong(const std::vector<Node*>& nodes, std::string_view name)
{
    for (Node* node : nodes) {
        if (Node* found = Tools::seekNodeByName(node, name))
            return found;
    }
    return nullptr;
}

bool hasExtension(const std::string& file, const std::string& extension)
{
    // The extension must end the name and occur nowhere earlier. For ".png", "card.png" fits
    // because the first match is at 4 = 8 - 4, while "a.png.png" has its first match at 1 rather
    // than 5 and is refused. An empty extension accepts every file.
    return extension.empty() || (file.ends_with(extension) && file.find(extension) == file.size() - extension.size());
}

} // namespace

void Tools::setOpacity(Node* node, int opacity)
{
    if (!node)
        return;
    node->setOpacity(opacity);
    for (Node* child : node->children())
        setOpacity(child, opacity);
}

void Tools::setCascadeOpacityEnabled(Node* node, bool enabled)
{
    if (!node)
        return;
    for (Node* child : node->children())
        child->setCascadesOpacity(enabled);
    node->setCascadesOpacity(enabled);
}

void Tools::loadButtonTexture(Button* button, const std::string& normal, bool fromFrameCache)
{
    if (button)
        button->setPicture({normal, fromFrameCache});
}

void Tools::loadButtonTexture(Button* button, const std::string& normal, const std::string& pressed,
                              bool fromFrameCache)
{
    // The shorter overload checks for null itself, so only the call added here needs its own test.
    loadButtonTexture(button, normal, fromFrameCache);
    if (button)
        button->setPressedPicture({pressed, fromFrameCache});
}

void Tools::loadButtonTexture(Button* button, const std::string& normal, const std::string& pressed,
                              const std::string& disabled, bool fromFrameCache)
{
    loadButtonTexture(button, normal, pressed, fromFrameCache);
    if (button)
        button->setDisabledPicture({disabled, fromFrameCache});
}

void Tools::loadButtonAllTexture(Button* button, const std::string& image, bool fromFrameCache)
{
    loadButtonTexture(button, image, image, image, fromFrameCache);
}

void Tools::loadNodeTexture(Node* node, const std::string& image, bool fromFrameCache)
{
    // A null node fails both casts, so nothing happens. Nodes of other types are ignored in the
    // same way.
    if (auto* imageView = dynamic_cast<ImageView*>(node))
        imageView->setPicture({image, fromFrameCache});
    else if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && fromFrameCache)
        sprite->showFrame(image);
    else if (sprite)
        sprite->showFile(image);
}

Sprite* Tools::getCaptureTextureSprite(Node* node)
{
    Texture* picture = node ? snapshot(*node) : nullptr;
    return picture ? Sprite::fromTexture(picture) : nullptr;
}

Node* Tools::seekNodeByName(Node* node, std::string_view name)
{
    // Returning the node covers both cases: null for a null node, and the node itself when its
    // name matches.
    if (!node || node->name() == name)
        return node;
    // Children are searched before parts at each level. As the search recurses, a match among a
    // child's parts wins over one among this node's own parts.
    Node* found = seekAmong(node->children(), name);
    return found ? found : seekAmong(node->parts(), name);
}

Animation* Tools::getSimpleAnimation(const std::string& pattern, int first, int last, float duration,
                                     bool fromFrameCache, bool reverse)
{
    if (last < first)
        return nullptr;
    std::vector<SpriteFrame*> frames;
    for (int number = first; number <= last; ++number) {
        const std::string name = StringTools::format(pattern.c_str(), number);
        // A missing picture leaves a gap in the numbers but no empty frame in the list.
        if (SpriteFrame* frame = fromFrameCache ? spriteFrames().frame(name) : SpriteFrame::fromFile(name))
            frames.push_back(frame);
    }
    if (reverse)
        std::ranges::reverse(frames);
    // The time per frame comes from the whole range, not from the frames found. Numbers 1 to 10
    // over 1 second give 0.1 each; if two pictures are missing, the animation lasts 0.8 seconds.
    return make<Animation>(frames, duration / static_cast<float>(last - first + 1));
}

Action* Tools::getSimpleAnimate(const std::string& pattern, int first, int last, float duration, bool fromFrameCache,
                                bool reverse)
{
    return animate(getSimpleAnimation(pattern, first, last, duration, fromFrameCache, reverse));
}

std::vector<std::string> Tools::getAllFolder(const std::string& folder, const std::string& extension)
{
    // A dot is added only when the extension has none: "png" becomes ".png", while ".png" and
    // "tar.gz" stay as they are. traversingFolder adds no dot when called directly.
    const bool lacksDot = !extension.empty() && extension.find('.') == std::string::npos;
    std::vector<std::string> files;
    traversingFolder(files, folder, lacksDot ? "." + extension : extension);
    return files;
}

void Tools::traversingFolder(std::vector<std::string>& files, const std::string& folder, const std::string& extension)
{
    // An empty folder name stands for the whole package.
    for (const std::string& entry : Files::packageEntries(folder.empty() ? std::string(kPackageRoot) : folder)) {
        if (hasExtension(entry, extension))
            files.push_back(entry.substr(kPackageRoot.size()));
    }
}

} // namespace tarv
