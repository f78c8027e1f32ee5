#pragma once

#include "engine/graphics/SpriteFrame.h"

#include <map>

namespace engine {

/// The frames of the loaded sheets, by name. Sheets are not counted: one removal undoes any number of additions.
/// Whatever shows a frame keeps it, and its texture, after the sheet is gone.
class SpriteFrameCache
{
public:
    /// Takes a ".plist" file. Adding a loaded sheet again restores the frames that were purged. False, with a log
    /// line, when the sheet or its image cannot be read.
    bool addSheet(const std::string& file);
    /// The sheet's image stays in the texture cache.
    void removeSheet(const std::string& file);
    /// Drops the frames that nothing but the cache holds.
    void purgeUnused();

    /// Null, and reported missing, when no loaded sheet has it.
    SpriteFrame* frame(std::string_view name) const;
    /// For frames that may be absent: null without a report.
    SpriteFrame* find(std::string_view name) const;

private:
    struct Entry
    {
        Ref<SpriteFrame> frame;
        std::string sheet;
    };

    std::map<std::string, Entry, std::less<>> m_frames;
    /// The sheets of which no frame has been purged.
    std::vector<std::string> m_wholeSheets;
};

SpriteFrameCache& spriteFrames();

} // namespace engine
