/*
 * Keeps a snapshot of a card from just before a change and uses it to undo that change. record
 * must run before the board is touched, as it copies position, side, depth and links as they
 * stand. reverse sends HUD records to the board by their text and card records to
 * reverseCardChange. Most cards that had left their place return through bringBack, which restores
 * the model first and then flies the sprite back. The card's task count is raised in record and
 * lowered again in bringBack, both decided by getIsCleared.
 */
#include "board/undo/PorkRecordInfo.h"

#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "cards/decorations/CardComponent.h"
#include "progress/tasks/TaskManager.h"

using namespace engine;
using namespace CardMotions;

void PorkRecordInfo::record(RecordType type, CardInfoSrc source, const std::string& text)
{
    m_eType = type;
    m_eSource = source;
    m_sText = text;
    const CardSprite* sprite = m_pCard ? m_pCard->getCardSprite() : nullptr;
    // Records without a card carry only type, source and text, which is enough for the HUD kinds.
    if (!sprite)
        return;
    // The type and source must already be set, since getIsCleared reads them.
    if (getIsCleared())
        TaskManager::getInstance()->removeCard(sprite, 1);

    m_cPoint = sprite->getDestPoint();
    m_fAngle = sprite->getDestAngle();
    m_fScale = sprite->getDestScale();
    m_bIsShowBack = sprite->getDestIsShowBack();
    // The waste's top card may still be on its way there, at its old depth.
    m_nZOrder = source == CardInfoSrc::Waste ? m_pGame->getWasteDepth() : sprite->z();
    // The sets are copied, because the live links may change once the card leaves.
    m_setUpCards = m_pCard->getUpCards();
    m_setDownCards = m_pCard->getDownCards();
}

bool PorkRecordInfo::getIsCleared() const
{
    // Cards removed from the stock and opened locks do not count, so neither record nor bringBack
    // touches the tasks for them.
    return m_eType == RecordType::ToWaste || (m_eType == RecordType::Removed && m_eSource != CardInfoSrc::Stock);
}

void PorkRecordInfo::reverse()
{
    // The HUD kinds come first, as their card may be null; the card kinds need both a card and a
    // sprite.
    if (m_eType == RecordType::RewardCoins)
        m_pGame->reverseCoin(m_sText);
    else if (m_eType == RecordType::Balance)
        m_pGame->reversePorkLibra(m_sText);
    else if (m_eType == RecordType::Combo)
        m_pGame->reverseBatter(m_sText);
    else if (m_pCard && m_pCard->getCardSprite())
        reverseCardChange(spriteOf(m_pCard));
}

void PorkRecordInfo::reverseCardChange(CardSprite& sprite)
{
    switch (m_eType) {
    case RecordType::ToWaste:
        // The card must leave the waste before bringBack puts it where it came from, or it would
        // be in two places.
        std::erase(m_pGame->m_deqNoUseCards, m_pCard);
        if (Node* valueArrows = sprite.childByName(CommonData::m_sAddValueSpriteName))
            valueArrows->setVisible(true);
        bringBack(sprite, -kFlipTime);
        break;
    case RecordType::Removed:
    case RecordType::LockRemoved:
        bringBack(sprite, kFlipTime);
        break;
    case RecordType::TurnedUp:
        flipBack(sprite, kFlipTime);
        break;
    case RecordType::TurnStep:
        sprite.reverseLoopHandler();
        break;
    case RecordType::GavePayout:
        returnGiveCard(sprite);
        break;
    case RecordType::Decoration:
        if (CardComponent* decoration = sprite.getComponent(m_sText, true))
            decoration->reverseComponent();
        break;
    case RecordType::LockSlot:
        sprite.reverseHandle();
        break;
    case RecordType::Scrolled:
        sprite.setDestPoint(m_cPoint);
        sprite.addAction(moveTo(kFlipTime, m_cPoint));
        break;
    case RecordType::Bought:
        returnBoughtCard(sprite);
        break;
    case RecordType::Hidden:
        sprite.setVisible(!m_sText.empty());
        break;
    case RecordType::GemGiven:
        returnGem(sprite);
        break;
    default:
        break;
    }
}

void PorkRecordInfo::bringBack(CardSprite& sprite, float flipTime)
{
    if (getIsCleared())
        TaskManager::getInstance()->removeCard(&sprite, -1);
    // Decorations may have been hidden when the card was played.
    for (CardComponent* decoration : sprite.getAllComponents())
        decoration->showComponent();
    m_pGame->returnCard(m_pCard, m_eSource);
    relink();
    restoreDest(sprite);
    flipBack(sprite, flipTime);
    // A card from the waste stays in front for its whole flight.
    sprite.addAction(flyBack(m_eType == RecordType::ToWaste ? kFlipTime : kFlipTime / 2));
}

void PorkRecordInfo::returnGiveCard(CardSprite& sprite)
{
    bringBack(sprite, kFlipTime);
    m_pGame->takeBackGivenCards(m_pCard, m_nZOrder);
}

// A bought card had no earlier place, so it slides off the right edge and its sprite removes
// itself.
void PorkRecordInfo::returnBoughtCard(CardSprite& sprite)
{
    m_pGame->m_setRemoveCards.erase(m_pCard);
    std::erase(m_pGame->m_deqNoUseCards, m_pCard);
    sprite.run(sequence(moveTo(0.2f, {screen().right() + 300, sprite.y()}), removeSelf()));
}

void PorkRecordInfo::returnGem(CardSprite& sprite)
{
    relink();
    restoreDest(sprite);
    // Running actions would carry the sprite away from the values set below.
    sprite.stopAllActions();
    sprite.setPosition(m_cPoint);
    sprite.setScale(m_fScale);
    sprite.setRotation(m_fAngle);
    sprite.setVisible(true);
    sprite.reverseHandle();
}

void PorkRecordInfo::relink()
{
    // The loops walk the record's own copies, so adding links does not disturb them.
    for (CardQuillacreInfo* upper : m_setUpCards)
        m_pCard->addUpCard(upper);
    for (CardQuillacreInfo* lower : m_setDownCards)
        m_pCard->addDownCard(lower);
}

void PorkRecordInfo::restoreDest(CardSprite& sprite) const
{
    sprite.setDestPoint(m_cPoint);
    sprite.setDestAngle(m_fAngle);
    sprite.setDestScale(m_fScale);
}

/// A card may be turned more than once by one undo, so the side to show is decided when all records have had their say.
void PorkRecordInfo::flipBack(CardSprite& sprite, float duration) const
{
    constexpr int kFlipTag = 7002;
    // Records are reversed newest first, so the oldest one's side wins. If a card was turned up
    // and then removed in one move, the removal sets face up, the turning sets face down, and the
    // card ends face down.
    sprite.setDestIsShowBack(m_bIsShowBack);
    // Drops the flip queued by an earlier record, so one flip runs, and it reads the side only
    // when it runs.
    sprite.stopActions(kFlipTag);
    sprite.run(call([&sprite, duration] {
                   if (sprite.getDestIsShowBack())
                       sprite.showBackSprite(duration);
                   else
                       sprite.hideBackSprite(-kFlipTime);
               }),
               kFlipTag);
}

Action* PorkRecordInfo::flyBack(float depthDelay) const
{
    // All parts start together and last one flip, so the sprite lands on its recorded place, angle
    // and scale at the same moment.
    return together(moveTo(kFlipTime, m_cPoint), rotateTo(kFlipTime, m_fAngle), scaleTo(kFlipTime, m_fScale),
                    skewTo(kFlipTime, {}), show(), fadeIn(kFlipTime), sequence(delay(depthDelay), setDepth(m_nZOrder)));
}
