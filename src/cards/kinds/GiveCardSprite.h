#pragma once

#include "cards/kinds/CardKind.h"

/// A card that pays cards into the stock: as many as its value says or, without a value, as a die decides.
/// The board finds the count (an `engine::BitmapLabel`, or with the die a `tarv::NumberScroller`) and the die among its
/// children, by `CommonData::m_sGiveLabelName` and `CommonData::m_sDiceSpriteName`.
class GiveCardSprite : public CardKind<GiveCardSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;
    static constexpr int kDieFaces = 6;

    /// What the label shows for a count. Its character map draws '8' as a plus sign.
    static std::string getCountText(int count) { return "8" + std::to_string(count); }

    bool init() override;
    CardValues parseTitleString(const std::string& title) override;

private:
    void addCountLabel(int count);
    void addDie();
};
