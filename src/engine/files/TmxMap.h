#pragma once

#include "engine/files/TmxProperties.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TmxObjectGroup
{
    TmxProperties properties;
    std::vector<TmxProperties> objects;
};

/// The object groups of a TMX map, in file order. An object's "x" and "y" are pixels from the map's lower left corner
/// and include its group's offset; its height is not taken off "y". A custom property wins over an attribute.
///
/// The readers give nothing, and a log line, for a file that is absent or no map.
struct TmxMap
{
    static std::optional<TmxMap> load(const std::string& file);
    static std::optional<TmxMap> loadFromArchive(const std::string& archive, const std::string& entry,
                                                 const std::string& password);

    /// `name` is only for the log.
    static std::optional<TmxMap> parse(std::string_view text, const std::string& name);

    std::vector<TmxObjectGroup> objectGroups;
};

} // namespace engine
