/*
 * Draws a lottery card in two steps: init() gives it the face and back, and initLotterySprite()
 * stores the prize and adds its picture.
 */
#include "cards/lottery/LotteryPorkSprite.h"

#include "core/text/StringTools.h"

using namespace engine;
using tarv::StringTools;

bool LotteryPorkSprite::init()
{
    setFace(kFace);
    addBack(kBack);
    return true;
}

void LotteryPorkSprite::initLotterySprite(LotteryRewardType type, int count)
{
    m_eRewardType = type;
    m_nRewardCount = count;

    // Raised by 20 to leave room for the caption; the firecracker has none and stays in the
    // centre.
    const Vec2 aboveCaption = g_cCardSize.center() + Vec2{0, 20};
    // The cases only add to the face, so a second call would lay another prize over the first.
    switch (type) {
    case LotteryRewardType::Empty:
        addPicture("poker_firecracker.png", g_cCardSize.center());
        break;
    case LotteryRewardType::Life:
        addPicture("pack_free.png", aboveCaption);
        addCaption(StringTools::format("x%d", count));
        break;
    case LotteryRewardType::Coins:
        addCoinPicture();
        addCaption(StringTools::toThousandPlaceString(count));
        break;
    case LotteryRewardType::WildCard:
        addPicture("pack_poker_gold_small.png", aboveCaption);
        addCaption(StringTools::format("+%d", count));
        break;
    }
}
