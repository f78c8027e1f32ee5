/*
 * Scrolls the layout when the scroll rule asks for it, and hides the arrow once the end marker is
 * in view. The returned time is 0 when nothing moves, so a caller can add it to its own waits.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "board/rules/ScrollRule.h"
#include "cards/kinds/MoveSprite.h"

using namespace engine;
using namespace CardMotions;

float GameQuillacre::checkCardIsNeedMove(float wait)
{
    // Stays null if the card's sprite is not a MoveSprite, which ends the method below.
    auto* arrow = m_pScrollArrow ? dynamic_cast<MoveSprite*>(m_pScrollArrow->getCardSprite()) : nullptr;
    const CardSprite* end = m_pScrollEnd ? m_pScrollEnd->getCardSprite() : nullptr;
    if (!arrow || !end || m_mapCardInfos.empty())
        return 0;

    std::vector<Vec2> cards;
    cards.reserve(m_mapCardInfos.size());
    for (const auto& [id, card] : m_mapCardInfos)
        cards.push_back(spriteOf(card).getDestPoint());
    const ScrollRule rule(arrow->getMoveDir(), arrow->getDestPoint(), g_cCanTouchRect);
    const Vec2 offset = rule.getOffset(end->getDestPoint(), cards);
    if (offset == Vec2{})
        return 0;

    const float duration = moveCardByPoint(offset, wait);
    // moveCardByPoint has already shifted the end marker's destination, so this tests the position
    // after the scroll.
    if (arrow->isVisible() && rule.getIsEndInView(end->getDestPoint())) {
        record(RecordType::Hidden, m_pScrollArrow, CardInfoSrc::Board, "true");
        arrow->setVisible(false);
    }
    return duration;
}

float GameQuillacre::moveCardByPoint(Vec2 offset, float wait)
{
    const auto scroll = [&](Card* card) {
        // Recorded before the destination changes.
        record(RecordType::Scrolled, card);
        CardSprite& sprite = spriteOf(card);
        sprite.setDestPoint(sprite.getDestPoint() + offset);
        sprite.addAction(sequence(delay(wait), moveTo(kSlideTime, sprite.getDestPoint())));
    };
    playEffect(Sound::LayoutScroll);
    for (const auto& [id, card] : m_mapCardInfos)
        scroll(card);
    // The end marker is moved separately, so it must not be in the map too, or it would shift
    // twice.
    scroll(m_pScrollEnd);
    return kSlideTime;
}
