#pragma once

#include "cards/CardSprite.h"

/// What each class of card has once for all its cards: their size and their factory. A kind derives from
/// `CardKind<Itself>` and, to be made by type number, keeps the result of `registerAs` in a static member.
template <typename Kind, typename Base = CardSprite>
class CardKind : public Base
{
public:
    /// Zero until the first card of the kind is set up.
    static inline engine::Size g_cCardSize;

    static CardSprite* createCardSprite() { return engine::make<Kind>(); }
    engine::Size getCardSize() const override { return g_cCardSize; }

protected:
    static const CardSpriteInfo* registerAs(CardType type)
    {
        static const CardSpriteInfo info{type, createCardSprite};
        CardSprite::RegsiterCardSpriteInfo(&info);
        return &info;
    }

    static void settleCardSize(engine::Size size)
    {
        if (g_cCardSize.width == 0 || g_cCardSize.height == 0)
            g_cCardSize = size;
    }

    /// The first face shown fixes the kind's size.
    void setFace(const std::string& frame)
    {
        this->showFrame(frame);
        settleCardSize(this->size());
    }
};
