/*
 * Pays a card's bonus coins when it is taken and takes them back on an undo.
 */
#include "cards/decorations/BonusCoinsComponent.h"

#include "board/data/GamePlayData.h"
#include "cards/CardSprite.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"

namespace {

// A negative amount reverses an earlier payment. All three receivers get the same amount, which
// keeps them in step with each other.
void pay(int coins)
{
    UserData::getInstance()->addCurrentCoin(coins);
    GamePlayData::getInstance()->addClumCoinInLevel(coins);
    TaskManager::getInstance()->clumCoin(coins);
}

} // namespace

void BonusCoinsComponent::initialize()
{
    m_pPicture = card().addPicture("Gold frame.png", card().getCardSize().center(), kMarkerDepth);
}

void BonusCoinsComponent::handComponent(float /*wait*/)
{
    setIsSleep(true);
    hideComponent();
    pay(m_nCoins);
}

void BonusCoinsComponent::reverseComponent()
{
    setIsSleep(false);
    showComponent();
    pay(-m_nCoins);
}
