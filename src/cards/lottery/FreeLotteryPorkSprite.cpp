#include "cards/lottery/FreeLotteryPorkSprite.h"

#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kLightDepth = 3;
/// Above the light, which would wash out the amount.
constexpr int kPrizeDepth = 5;

} // namespace

const CardSpriteInfo* const FreeLotteryPorkSprite::g_pCardSpriteInfo = registerAs(CardType::FreeLottery);

bool FreeLotteryPorkSprite::init()
{
    setFace(kFace);
    addBack(kBack);
    addCoinPicture(kPrizeDepth);
    m_pLight = addPicture("light.png", g_cCardSize.center(), kLightDepth);
    m_pLight->run(repeatForever(rotateBy(0.2f, 90)));
    m_pLight->setVisible(false);
    return true;
}

void FreeLotteryPorkSprite::initRewardCoins(int coins)
{
    m_nRewardCoins = coins;
    const std::string text = tarv::StringTools::toThousandPlaceString(coins);
    if (!m_pCoinLabel)
        m_pCoinLabel = addCaption(text, kPrizeDepth);
    m_pCoinLabel->setText(text);
}

void FreeLotteryPorkSprite::showBackSpriteCallFunc(float angle)
{
    m_pLight->setVisible(false);
    CardSprite::showBackSpriteCallFunc(angle);
}

void FreeLotteryPorkSprite::hideBackSpriteCallFunc(float angle)
{
    m_pLight->setVisible(m_bIsPlayLight);
    CardSprite::hideBackSpriteCallFunc(angle);
}
