/*
 * Places the parts that prize cards share: the coins at 60 percent of the height and the caption
 * below them at 25 percent.
 */
#include "cards/lottery/LotteryCardSprite.h"

#include "board/data/GameData.h"
#include "engine/ui/Text.h"
#include "framework/helpers/TextInfo.h"
#include "framework/helpers/UITools.h"

using namespace engine;

namespace {

constexpr Color kYellow{255, 255, 0};
constexpr TextInfo kCaptionStyle{true, true, kYellow, kBlack, {2, -2}, 1, kBlack, 1};

} // namespace

void LotteryCardSprite::addCoinPicture(int z)
{
    addPicture("poker_gold.png", getCardSize().at({0.5f, 0.6f}), z);
}

Text* LotteryCardSprite::addCaption(const std::string& text)
{
    auto* caption = make<Text>(text, GameData::getInstance()->getNumFontName(), 40.0f);
    UITools::setTextInfo(caption, kCaptionStyle, -1);
    caption->setPosition(getCardSize().at({0.5f, 0.25f}));
    addChild(caption, g_nCardOtherSpriteTag);
    // The caption is a child of the card; the pointer lets the caller change its text later.
    return caption;
}
