#pragma once

#include "cards/kinds/CardKind.h"

/// The dog card, the other half of the groundhog effect.
class HammerPorkSprite : public CardKind<HammerPorkSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
};
