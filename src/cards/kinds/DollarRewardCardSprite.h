#pragma once

#include "cards/kinds/CardKind.h"

/// A card that pays coins when it is exposed. It has no size of its own; its picture is centred on its position.
class DollarRewardCardSprite : public CardKind<DollarRewardCardSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
    CardValues parseTitleString(const std::string& title) override;
};
