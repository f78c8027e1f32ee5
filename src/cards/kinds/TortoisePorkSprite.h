#pragma once

#include "cards/kinds/CardKind.h"

#include <array>

/// A tortoise that collects gems in its shell. The number of its one value counts the gems still missing.
class TortoisePorkSprite : public CardKind<TortoisePorkSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
    CardValues parseTitleString(const std::string& title) override;
    bool upSprite();

    /// Counts one gem, which appears after `wait`, and answers its place in the space of the card itself.
    engine::Vec2 handle(int unused, float wait) override;
    void reverseHandle() override;
    /// Lights up the gem that left so many missing.
    void upGemstoneSprite(int missing);
    int getMissingGems() const { return m_deqValues.empty() ? 0 : m_deqValues.front().m_nNumber; }

    static constexpr std::array<engine::Vec2, 7> m_arrayGemPoints{
        {{97, 168}, {64, 134}, {142, 156}, {109, 122}, {77, 89}, {155, 110}, {121, 77}}};

private:
    void sparkleBehind(const engine::Sprite& gem);

    std::array<engine::Sprite*, m_arrayGemPoints.size()> m_arrayGems{};
};
