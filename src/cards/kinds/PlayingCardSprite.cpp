/*
 * Turns a level's decoration codes into components and manages the pictures that make up a card's
 * face. Arrows and the random curtain go through virtual hooks, so their codes add nothing on a
 * kind that does not override them. Face pictures are listed as they are added, so that a redraw
 * removes just those.
 */
#include "cards/kinds/PlayingCardSprite.h"

#include "board/data/CommonData.h"
#include "cards/decorations/BirdComponent.h"
#include "cards/decorations/BombMoveComponent.h"
#include "cards/decorations/BonusCoinsComponent.h"
#include "cards/decorations/CurtainComponent.h"
#include "cards/decorations/GemstoneComponent.h"
#include "cards/decorations/LightningComponent.h"
#include "cards/decorations/RattanComponent.h"
#include "core/text/StringTools.h"

#include <algorithm>

using namespace engine;
using tarv::StringTools;

void PlayingCardSprite::initExterValues(const std::string& codes, const std::string& parameters)
{
    const auto given = StringTools::splitToIntArray(parameters, ",");
    // Parameters go in order to the codes that take one, not by position in the code list: codes
    // 3,5,8 with parameters 1,4 open the curtain and give the lightning a count of 4.
    auto takeParameter = [&given, next = given.begin()](int fallback) mutable {
        // Once the parameters run out the fallback holds, so a curtain starts closed.
        return next == given.end() ? fallback : *next++;
    };

    for (const int code : StringTools::splitToIntArray(codes, ",")) {
        // A code without a case is skipped and uses up no parameter.
        switch (static_cast<ExtraValueType>(code)) {
        case ExtraValueType::ValueUp:
            addValueArrow(1);
            break;
        case ExtraValueType::ValueDown:
            addValueArrow(-1);
            break;
        case ExtraValueType::Rattan:
            addComponent(CommonData::m_sComponentNameRattan, std::make_unique<RattanComponent>());
            break;
        case ExtraValueType::Bird:
            addComponent(CommonData::m_sComponentNameBird, std::make_unique<BirdComponent>());
            break;
        case ExtraValueType::Curtain:
            // The random curtain of ordinary cards is added under this name too, so one name
            // serves for both.
            addComponent(CommonData::m_sComponentNameCurtainRandom,
                         makeComponent<CurtainComponent>(takeParameter(0) != 0));
            break;
        case ExtraValueType::CurtainRandom:
            // The parameter is taken even where the hook does nothing, which keeps later codes
            // matched with theirs.
            addRandomCurtain(takeParameter(0) != 0);
            break;
        case ExtraValueType::Gemstone:
            addComponent(CommonData::m_sComponentNameGemStone, std::make_unique<GemstoneComponent>());
            break;
        case ExtraValueType::Lightning:
            addComponent(CommonData::m_sComponentNameLightning,
                         makeComponent<LightningComponent>(takeParameter(CommonData::m_nLightDefaultCount)));
            break;
        }
    }
}

void PlayingCardSprite::initBombMove(int moves)
{
    addComponent(CommonData::m_sComponentNameBomb, makeComponent<BombMoveComponent>(moves));
}

void PlayingCardSprite::initBonusCoins(int coins)
{
    addComponent(CommonData::m_sComponentNameBonus, makeComponent<BonusCoinsComponent>(coins));
}

void PlayingCardSprite::addFacePicture(const std::string& frame, Vec2 position, float scale, Vec2 anchor)
{
    Sprite* picture = m_vecFacePictures.emplace_back(addPicture(frame, position));
    picture->setScale(scale);
    picture->setAnchor(anchor);
}

void PlayingCardSprite::clearFacePictures()
{
    // The exchange empties the list, so no pointer to a removed picture is kept.
    for (Sprite* picture : std::exchange(m_vecFacePictures, {}))
        picture->removeFromParent();
}

std::vector<CARD_COLOR> PlayingCardSprite::getDistinctSuits() const
{
    std::vector<CARD_COLOR> suits;
    // Looping over the suits rather than the values fixes the order and drops repeats; a colour
    // that is not in Suits is left out.
    for (const CARD_COLOR suit : Suits) {
        if (std::ranges::count(m_deqValues, suit, &PokerAboutInfos::m_eColor) > 0)
            suits.push_back(suit);
    }
    return suits;
}
