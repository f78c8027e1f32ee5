#pragma once

#include "cards/kinds/CardKind.h"

/// The bone card, one half of the groundhog effect.
class GroundhogPorkSprite : public CardKind<GroundhogPorkSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
};
