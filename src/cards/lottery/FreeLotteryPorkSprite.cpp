/*
 * Draws a face with coins, an amount and a turning light that the flip callbacks show and hide.
 * init() must run before them, since they use m_pLight unchecked. setIsPlayLight() only stores a
 * flag, which hideBackSpriteCallFunc() reads as the face appears.
 */
#include "cards/lottery/FreeLotteryPorkSprite.h"

#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kLightDepth = 3;
constexpr int kCoinsDepth = 5;
/// The light shines over the amount, and at full strength its white core would wash the amount out.
constexpr int kLightOpacity = 150;

} // namespace

const CardSpriteInfo* const FreeLotteryPorkSprite::g_pCardSpriteInfo = registerAs(CardType::FreeLottery);

bool FreeLotteryPorkSprite::init()
{
    setFace(kFace);
    addBack(kBack);
    addCoinPicture(kCoinsDepth);
    m_pLight = addPicture("light.png", g_cCardSize.center(), kLightDepth);
    // A quarter turn in 0.2 seconds makes a full turn in 0.8.
    m_pLight->run(repeatForever(rotateBy(0.2f, 90)));
    m_pLight->setOpacity(kLightOpacity);
    m_pLight->setVisible(false);
    return true;
}

void FreeLotteryPorkSprite::initRewardCoins(int coins)
{
    m_nRewardCoins = coins;
    const std::string text = tarv::StringTools::toThousandPlaceString(coins);
    // The caption is made once; later calls change its text instead of laying a second one over
    // it.
    if (!m_pCoinLabel)
        m_pCoinLabel = addCaption(text);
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
