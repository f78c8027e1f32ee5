#pragma once

#include "engine/base/Geometry.h"
#include "engine/files/TmxMap.h"

#include <map>
#include <memory>

class TileObjectInfo;

/// Half the diagonal of a card, as an angle in radians and a length.
struct CardAboutInfo
{
    float m_fAngle = 0;
    float m_fRadius = 0;
};

/// Reads the map of one level, in which every object is a card, into the slots that the board deals to.
class LevelFile
{
public:
    /// A card's place in a chain of ranks that follow each other, from a token of "CardPathValue" such as "a3".
    struct PathStep
    {
        char chain;
        int position;
    };

    /// The depth step from one object group to the next.
    static constexpr int kGroupDepth = 100;

    /// From the levels' folder, or from their archive in a build that has one.
    static std::optional<engine::TmxMap> load(const std::string& name);
    static std::vector<PathStep> readPathSteps(const engine::TmxProperties& object);

    /// `group` and `index` are the object's place in the file, which decides its depth.
    std::unique_ptr<TileObjectInfo> readSlot(const engine::TmxProperties& object, int group, int index);
    /// Sizes whose sides have the same sum share the answer of the first one.
    const CardAboutInfo& getCardAboutInfo(int width, int height);

private:
    engine::Vec2 readPlacePoint(const engine::TmxProperties& object);

    std::map<long long, CardAboutInfo> m_mapCardAboutInfos;
};
