#include "board/level/LevelFile.h"

#include "board/data/CommonData.h"
#include "cards/records/TileObjectInfo.h"
#include "core/text/StringTools.h"
#include "engine/scene/View.h"

#include <cmath>

using namespace engine;

namespace {

/// The height in a map that is shown in the middle of the screen.
constexpr float kMapMiddleY = 886;

} // namespace

std::optional<TmxMap> LevelFile::load(const std::string& name)
{
    if (CommonData::m_bIsUseZipPassword)
        return TmxMap::loadFromArchive("scene/levels.zip", name, CommonData::m_sZipPassword);
    return TmxMap::load("scene/levels/" + name);
}

std::vector<LevelFile::PathStep> LevelFile::readPathSteps(const TmxProperties& object)
{
    std::vector<PathStep> steps;
    for (const auto& token : tarv::StringTools::split(object.text("CardPathValue"), ","))
        if (!token.empty())
            steps.push_back({token.front(), tarv::StringTools::toInt(token.substr(1))});
    return steps;
}

std::unique_ptr<TileObjectInfo> LevelFile::readSlot(const TmxProperties& object, int group, int index)
{
    auto slot = std::make_unique<TileObjectInfo>(object.integer("id"));
    slot->setPokerType(static_cast<CardType>(object.integer("PokerType")));
    slot->setPokerValues(object.text("PokerValues"));
    slot->setCovertString(object.text("CoveredPokers"));
    slot->setIsOpen(object.boolean("HasOpened"));
    slot->setBombMove(object.integer("BombMoves"));
    slot->setBonusCoins(object.integer("BonusCoins"));
    slot->setExtraValues(object.text("ExtraValues"));
    slot->setExtraParms(object.text("ExtraPrams"));
    slot->setPlacePoint(readPlacePoint(object));
    slot->setRotation(static_cast<float>(object.integer("rotation")));
    // Every other depth stays free for a card that a booster slips in between.
    slot->setZOrder(group * kGroupDepth + 2 * index);
    return slot;
}

const CardAboutInfo& LevelFile::getCardAboutInfo(int width, int height)
{
    const Vec2 diagonal(static_cast<float>(width), static_cast<float>(height));
    const CardAboutInfo info{std::atan2(diagonal.y, diagonal.x), diagonal.length() / 2};
    // Wide enough that no map can make the sum overflow.
    return m_mapCardAboutInfos.try_emplace(static_cast<long long>(width) + height, info).first->second;
}

/// A map places and turns a card by its lower left corner; the board does so by its centre.
Vec2 LevelFile::readPlacePoint(const TmxProperties& object)
{
    const CardAboutInfo& card = getCardAboutInfo(object.integer("width"), object.integer("height"));
    const float angle = card.m_fAngle - toRadians(static_cast<float>(object.integer("rotation")));
    const Vec2 corner(static_cast<float>(object.integer("x")), static_cast<float>(object.integer("y")));
    const Size design = view().designSize();
    const Vec2 mapOrigin((view().windowSize().width - design.width) / 2, design.height / 2 - kMapMiddleY);
    return mapOrigin + corner + Vec2(std::cos(angle), std::sin(angle)) * card.m_fRadius;
}
