#pragma once

#include "cards/decorations/CardComponent.h"

namespace engine {
class Text;
}

/// Counts turns down, strikes at zero by posting "Msg_CardLightning" with a `CardMessageData`, and starts again.
class LightningComponent : public CardComponent
{
public:
    void init(int count) { m_nCounter = m_nCount = count; }
    void initialize() override;

    int getCounter() const { return m_nCounter; }
    /// Shows the counter, building the pictures the first time.
    void upSprite();
    /// 0 shows the full count.
    void showSpriteCount(int turns);

    void showBackCardBg() override { fadeInIfAwake(); }
    void hideBackCardBg() override { showComponent(); }
    void loopCompleteHandle(float wait) override;
    void reverseLoopCompleteHandle() override;

private:
    void buildPictures();
    void strike(float wait);

    int m_nCounter = 0;
    int m_nCount = 0;
    int m_nStrikes = 0;
    engine::Text* m_pCountLabel = nullptr;
};
