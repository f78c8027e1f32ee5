/*
 * Makes cards through a registry of creation functions, one for each type. The `create` variants
 * all end in `build` and differ only in where the values come from. A type must be registered
 * before a card of it is asked for; otherwise the result is null.
 */
#include "cards/CardSprite.h"

#include <map>

namespace {

constexpr int kHighestNumber = 53;

/// Made on first use, since the kinds register while the program is loaded.
std::map<CardType, const CardSpriteInfo*>& registry()
{
    static std::map<CardType, const CardSpriteInfo*> kinds;
    return kinds;
}

CardSprite* build(CardType type, const std::function<CardValues(CardSprite&)>& valuesFor)
{
    const auto kind = registry().find(type);
    CardSprite* card = kind == registry().end() ? nullptr : kind->second->m_fnCreate();
    if (!card)
        return nullptr;
    // Type and values must be in place before `init`, which builds the pictures from them.
    card->setCardType(type);
    card->setCardValues(valuesFor(*card));
    return card->init() ? card : nullptr;
}

} // namespace

bool CardSprite::RegsiterCardSpriteInfo(const CardSpriteInfo* info)
{
    if (info)
        registry().emplace(info->m_eType, info);
    return info != nullptr;
}

CardSprite* CardSprite::create(CardType type, const std::string& title)
{
    // The title is read by the new card itself, since `parseTitleString` is virtual and each kind
    // may have its own format.
    return build(type, [&](CardSprite& card) { return card.parseTitleString(title); });
}

CardSprite* CardSprite::create(CardType type, int number)
{
    const bool isCard = number >= 1 && number <= kHighestNumber;
    return build(type, [=](CardSprite&) { return isCard ? CardValues{createSuitedInfos(number)} : CardValues{}; });
}

CardSprite* CardSprite::create(CardType type, CARD_COLOR color, CARD_VALUE value)
{
    return create(type, getCardNumValue(color, value));
}

CardSprite* CardSprite::create()
{
    // The number 0 lies outside 1 to 53, so the card starts without values.
    return create(CardType::Ordinary, 0);
}
