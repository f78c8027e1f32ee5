#pragma once

#include "cards/decorations/CardComponent.h"

namespace engine {
class BitmapLabel;
class Sprite;
} // namespace engine

/// A bomb that counts turns down and loses the level at zero, unless its card is taken first. When it goes off it
/// posts "Msg_CardBomb" with a pointer to an int: the seconds that the explosion needs.
class BombMoveComponent : public CardComponent
{
public:
    void init(int moves) { m_nCount = m_nInitialCount = moves; }
    void initialize() override;

    int getCount() const { return m_nCount; }

    void handComponent(float wait) override;
    void reverseComponent() override;
    void loopCompleteHandle(float wait) override;
    void reverseLoopCompleteHandle() override;

private:
    void explode(float wait);
    /// A copy of the bomb on the card layer, so that it can stay behind or fly on its own; null without a layer.
    engine::Sprite* leaveCopy(float labelScale) const;

    int m_nCount = 0;
    int m_nInitialCount = 0;
    bool m_bIsHanded = false;
    engine::BitmapLabel* m_pCountLabel = nullptr;
};
