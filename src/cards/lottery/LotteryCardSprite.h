#pragma once

#include "cards/CardSprite.h"

namespace engine {
class Text;
}

/// What the cards of the two lotteries share: a face and a back of their own, and the caption of a prize.
/// Their frames are in the sheet "ui/card/cloud_value".
class LotteryCardSprite : public CardSprite
{
protected:
    static constexpr const char* kFace = "poker_front.png";
    static constexpr const char* kBack = "poker_reverse.png";

    void addCoinPicture(int z = g_nCardOtherSpriteTag);
    engine::Text* addCaption(const std::string& text);
};
