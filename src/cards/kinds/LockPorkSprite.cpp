/*
 * Draws the padlock from its open slots and lets them be taken and given back. A take removes the
 * value at once and logs it with its index, while the bubble stays until the delayed redraw.
 */
#include "cards/kinds/LockPorkSprite.h"

#include "cards/CardPictures.h"
#include "cards/rules/CardTitles.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"

using namespace engine;
using tarv::StringTools;

namespace {

constexpr float kFirstRowOffset = 60;
constexpr float kRowStep = 118;

} // namespace

const CardSpriteInfo* const LockPorkSprite::g_pCardSpriteInfo = registerAs(CardType::Lock);

CardValues LockPorkSprite::parseTitleString(const std::string& title)
{
    return CardTitles::lock(title);
}

bool LockPorkSprite::init()
{
    // Fails when there are no values, as a lock needs at least one open slot to be drawn.
    return upSprite();
}

bool LockPorkSprite::upSprite()
{
    for (Sprite* bubble : std::exchange(m_vecBubbles, {}))
        bubble->removeFromParent();
    if (m_deqValues.empty())
        return false;

    showFrame(StringTools::format("bubble_%d.png", static_cast<int>(m_deqValues.size())));
    g_cCardSize = size();
    int slot = 0;
    for (const PokerAboutInfos& value : m_deqValues)
        addBubble(value, getBubblePoint(slot++));
    return true;
}

Vec2 LockPorkSprite::getBubblePoint(int slot) const
{
    // Slot 0 is centred at a height of 60 + 0.5 * 118 = 119, slot 1 at 237.
    return {size().width / 2, kFirstRowOffset + (static_cast<float>(slot) + 0.5f) * kRowStep};
}

void LockPorkSprite::addBubble(const PokerAboutInfos& value, Vec2 point)
{
    // A wild picture takes precedence over the rank. A value with neither adds no bubble, yet its
    // slot still takes up its place.
    if (const int picture = CardPictures::numberOf(value.m_eWildType))
        m_vecBubbles.push_back(addPicture(StringTools::format("bubble_c_%d.png", picture), point));
    else if (const auto rank = CardPictures::rank("bubble_a", value.m_nValue))
        m_vecBubbles.emplace_back(addPicture(*rank, point))->setScale(0.7f);
}

Vec2 LockPorkSprite::handle(int slot, float wait)
{
    // An index outside the open slots changes nothing and answers the card's own position.
    if (slot < 0 || slot >= std::ssize(m_deqValues))
        return position();

    const auto taken = m_deqValues.begin() + slot;
    m_vecTakenSlots.push_back({*taken, slot});
    m_deqValues.erase(taken);
    run(sequence(delay(wait), call([this] { upSprite(); })));
    return boundingBox().origin + getBubblePoint(slot);
}

void LockPorkSprite::reverseHandle()
{
    if (m_vecTakenSlots.empty())
        return;
    const RecordLockInfo& last = m_vecTakenSlots.back();
    // Each index holds only for the list as it was at that take, so undos must run newest first:
    // taking slot 0 twice from A, B, C logs A and B, and B must return before A.
    m_deqValues.insert(m_deqValues.begin() + last.m_nIndex, last.m_cValue);
    m_vecTakenSlots.pop_back();
    upSprite();
}
