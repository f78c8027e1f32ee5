/*
 * Turns suits and ranks into picture names, and plays particle effects that clean up after
 * themselves. The suit names share one numbering, `numberOf`, and differ in what they fall back
 * to.
 */
#include "cards/CardPictures.h"

#include "cards/rules/CardCodes.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/graphics/ParticleEmitter.h"

using namespace engine;
using tarv::StringTools;

int CardPictures::numberOf(WildPorkType type)
{
    // Indexed by the enum's own value, whose order is not that of the pictures: value 3 gives
    // picture 1, value 1 gives picture 2.
    constexpr std::array byWildType{0, 2, 4, 1, 3, 5, 6};
    const auto index = static_cast<std::size_t>(type);
    return index < byWildType.size() ? byWildType[index] : 0;
}

std::string CardPictures::smallSuit(CARD_COLOR color)
{
    const WildPorkType suit = CardCodes::getWildPorkType(color);
    return StringTools::format("tvpe_%d.png", numberOf(isSuit(suit) ? suit : WildPorkType::Spade));
}

std::string CardPictures::bigSuit(WildPorkType type)
{
    return StringTools::format("poker_big_%d.png", isSuit(type) ? numberOf(type) : 0);
}

std::optional<std::string> CardPictures::rank(const char* prefix, CARD_VALUE value)
{
    if (value >= Rank::Ace && value <= Rank::King)
        return StringTools::format("%s_%d.png", prefix, value);
    log("A card has the rank %d, of which there is no picture", value);
    return std::nullopt;
}

void CardPictures::emitParticles(const std::string& file, Node& parent, Vec2 position, int z, float duration,
                                 float lingering)
{
    ParticleEmitter* particles = ParticleEmitter::fromFile(file);
    if (!particles)
        return;
    particles->setPosition(position);
    parent.addChild(particles, z);
    // The emitter runs its own removal. With `lingering` at 0 it goes as soon as emission stops,
    // together with particles still in flight.
    particles->run(
        sequence(delay(duration), call([particles] { particles->stopEmitting(); }), delay(lingering), removeSelf()));
}
