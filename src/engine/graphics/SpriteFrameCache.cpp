#include "engine/graphics/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine {

namespace {

/// Null when the frame does not lie within the texture.
SpriteFrame* readFrame(const pugi::xml_node& element, Texture* texture)
{
    const auto number = [&](const char* name, float otherwise = 0) {
        return static_cast<float>(element.attribute(name).as_int(static_cast<int>(otherwise)));
    };
    const Rect image(0, 0, texture->pixelWidth(), texture->pixelHeight());
    const Rect pixels{number("x"), number("y"), number("width"), number("height")};
    if (pixels.size.width <= 0 || pixels.size.height <= 0 || pixels.intersection(image) != pixels)
        return nullptr;
    const Size untrimmed{number("sourceWidth", pixels.size.width), number("sourceHeight", pixels.size.height)};
    if (untrimmed.width < pixels.size.width || untrimmed.height < pixels.size.height)
        return nullptr;
    return make<SpriteFrame>(texture, pixels, Vec2{number("left"), number("top")}, untrimmed);
}

bool refuse(const std::string& file)
{
    log("%s is not a usable sheet", file.c_str());
    return false;
}

} // namespace

bool SpriteFrameCache::addSheet(const std::string& file)
{
    if (std::ranges::count(m_wholeSheets, file) > 0)
        return true;
    const auto text = Files::read(file);
    if (!text)
        return false;
    pugi::xml_document document;
    const pugi::xml_node sheet =
        document.load_buffer(text->data(), text->size()) ? document.child("sheet") : pugi::xml_node();
    const pugi::xml_attribute image = sheet.attribute("image");
    Texture* texture = image ? textures().load(Files::beside(file, image.value())) : nullptr;
    if (!texture)
        return refuse(file);

    decltype(m_frames) frames;
    for (const pugi::xml_node& element : sheet.children("frame")) {
        SpriteFrame* frame = readFrame(element, texture);
        if (!frame)
            return refuse(file);
        frames.emplace(element.attribute("name").value(), Entry{frame, file});
    }
    m_frames.merge(frames);
    m_wholeSheets.push_back(file);
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& file)
{
    std::erase_if(m_frames, [&](const auto& entry) { return entry.second.sheet == file; });
    std::erase(m_wholeSheets, file);
}

void SpriteFrameCache::purgeUnused()
{
    std::erase_if(m_frames, [this](const auto& entry) {
        const bool unused = entry.second.frame->referenceCount() == 1;
        if (unused)
            std::erase(m_wholeSheets, entry.second.sheet);
        return unused;
    });
}

SpriteFrame* SpriteFrameCache::frame(std::string_view name) const
{
    SpriteFrame* found = find(name);
    if (!found)
        reportMissing("frame", name);
    return found;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const
{
    const auto entry = m_frames.find(name);
    return entry == m_frames.end() ? nullptr : entry->second.frame.get();
}

SpriteFrameCache& spriteFrames()
{
    static auto* instance = new SpriteFrameCache;
    return *instance;
}

} // namespace engine
