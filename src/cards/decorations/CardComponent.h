#pragma once

#include "cards/decorations/BaseComponent.h"

class CardSprite;

/// A decoration of a card: one picture among the card's children, and an answer to what happens to the card.
/// A `wait` is the seconds before the visible part of an event starts; the state changes at once.
class CardComponent : public BaseComponent
{
public:
    /// The card has just turned face down, or face up.
    virtual void showBackCardBg() {}
    virtual void hideBackCardBg() {}

    /// The card is put back by an undo, or flies off the board. A sleeping decoration stays hidden.
    void showComponent();
    void hideComponent();

    /// The card was taken or the decoration used up, which puts it to sleep; and the undo of that.
    virtual void handComponent(float /*wait*/) { setIsSleep(true); }
    virtual void reverseComponent() { setIsSleep(false); }

    /// A turn has ended; and the undo of that.
    virtual void loopCompleteHandle(float /*wait*/) {}
    virtual void reverseLoopCompleteHandle() {}

    /// What the decoration shows on its card; null before it is attached.
    engine::Node* getPicture() const { return m_pPicture; }

protected:
    /// The depth on the card of what lies just above its face.
    static constexpr int kMarkerDepth = 2;
    /// The depth on the card layer of the effects that leave a card.
    static constexpr int kEffectDepth = 5000;

    /// Decorations are only ever attached to cards.
    CardSprite& card() const;
    /// As `showComponent`, from transparent.
    void fadeInIfAwake();

    engine::Node* m_pPicture = nullptr;
};
