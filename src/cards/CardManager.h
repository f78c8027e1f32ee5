#pragma once

#include "cards/CardSprite.h"
#include "core/base/Singleton.h"

/// Makes cards and drives the animation queues of all that it has made.
class CardManager : public tarv::Singleton<CardManager>
{
public:
    /// Null when `CardSprite::create` makes none.
    CardSprite* createCardSprite(CardType type, const std::string& title);
    /// Also lets go of the cards that nobody else holds any more.
    void updata(float elapsed);

private:
    std::vector<engine::Ref<CardSprite>> m_vecCards;
};
