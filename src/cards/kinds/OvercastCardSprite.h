#pragma once

#include "cards/kinds/CardKind.h"

/// A cloud that leaves with the lock lying on it. With a title it lies left of its position, without one right of it.
/// Its card size stays zero.
class OvercastCardSprite : public CardKind<OvercastCardSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
    CardValues parseTitleString(const std::string& title) override;

private:
    bool m_bIsLeftHalf = false;
};
