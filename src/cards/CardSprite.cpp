/*
 * Runs what a card does on the screen: the hit test, turning over and the animation queue. A turn
 * has two halves, and between them a callback swaps the back's visibility and tells the
 * decorations. Queued groups are started by `upCardData`, which setting the type schedules. Turns
 * run without the queue's tag, so they do not hold it up.
 */
#include "cards/CardSprite.h"

#include "cards/decorations/CardComponent.h"
#include "cards/rules/MatchingRule.h"
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

using namespace engine;

void CardSprite::setCardType(CardType type)
{
    m_eCardType = type;
    schedule("upCardData", [this](float elapsed) { upCardData(elapsed); });
}

bool CardSprite::checkCradIsNear(const CardSprite* other) const
{
    return other && MatchingRule::matches(m_eCardType, m_deqValues, other->m_eCardType, other->m_deqValues);
}

bool CardSprite::getIsClickCardSprite(Vec2 point) const
{
    if (!boundingBox().contains(point))
        return false;

    // The bounding box of a tilted card has empty corners, so the point is turned back into the
    // card's upright frame. At a rotation of 90 degrees an offset of (10, 0) becomes (0, 10).
    const Vec2 offset = point - position();
    const float sine = std::sin(toRadians(rotation()));
    const float cosine = std::cos(toRadians(rotation()));
    const Vec2 upright{offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
    return Rect{-getCardSize().center(), getCardSize()}.contains(upright);
}

Sprite* CardSprite::addPicture(const std::string& frame, Vec2 position, int z)
{
    auto* picture = make<Sprite>();
    picture->showFrame(frame);
    picture->setPosition(position);
    addChild(picture, z);
    return picture;
}

void CardSprite::addBack(const std::string& frame)
{
    if (!m_pBackSprite)
        m_pBackSprite = addPicture(frame, getCardSize().center(), g_nCardBackSpriteTag);
}

void CardSprite::showBackSprite(float duration)
{
    if (m_pBackSprite && !m_pBackSprite->isVisible())
        turnOver(duration, &CardSprite::showBackSpriteCallFunc);
}

void CardSprite::hideBackSprite(float duration)
{
    if (getBackIsVisible())
        turnOver(duration, &CardSprite::hideBackSpriteCallFunc);
}

void CardSprite::turnOver(float duration, void (CardSprite::*swapSides)(float))
{
    if (duration == 0) {
        (this->*swapSides)(0);
        return;
    }

    // Edge on, the card jumps ahead by half a turn, so that the other side does not come up mirrored.
    const float quarterTurn = std::copysign(90.0f, duration);
    // The sign of the duration gives only the direction. For -0.4, each half lasts 0.2 seconds:
    // the card turns to -90, jumps to -270, goes on to -360 and is then reset to 0.
    const float half = std::abs(duration) / 2;
    run(sequence(rotateYBy(half, quarterTurn), call([=, this] { (this->*swapSides)(3 * quarterTurn); }),
                 rotateYBy(half, quarterTurn), call([this] { reSetCardAngle(); })));
}

void CardSprite::showBackSpriteCallFunc(float angle)
{
    if (m_pBackSprite)
        m_pBackSprite->setVisible(true);
    setRotationY(angle);
    for (CardComponent* component : getAllComponents())
        component->showBackCardBg();
}

void CardSprite::hideBackSpriteCallFunc(float angle)
{
    if (m_pBackSprite)
        m_pBackSprite->setVisible(false);
    setRotationY(angle);
    for (CardComponent* component : getAllComponents())
        component->hideBackCardBg();
}

void CardSprite::addActions(const std::vector<Action*>& actions)
{
    ActionGroup& group = m_deqActions.emplace_back();
    for (Action* action : actions) {
        // An action given twice is queued once. A group that ends up empty still takes its place
        // in the queue, and one call of `upCardData` to remove.
        if (action && std::ranges::find(group, action, &Ref<Action>::get) == group.end())
            group.emplace_back(action);
    }
}

void CardSprite::upCardData(float /*elapsed*/)
{
    // The tag is shared by the whole group, so the next group waits for the longest action of this
    // one.
    if (m_deqActions.empty() || actionByTag(g_nCardActionTag))
        return;
    // The group holds references to its actions, so it is dropped only after they have been
    // started.
    for (Action* action : m_deqActions.front())
        run(action, g_nCardActionTag);
    m_deqActions.pop_front();
}
