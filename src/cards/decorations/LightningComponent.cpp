/*
 * Builds the countdown picture and runs the cycle of turns. Each completed turn lowers the
 * counter; at zero it is refilled, the strike is counted and a message goes out. The undo walks
 * the same steps backwards.
 */
#include "cards/decorations/LightningComponent.h"

#include "board/data/CommonData.h"
#include "board/data/GameData.h"
#include "cards/CardSprite.h"
#include "cards/decorations/CardMessageData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/ui/Text.h"
#include "framework/tools/Tools.h"

using namespace engine;

namespace {

Sprite* makeGlow(Vec2 position)
{
    auto* glow = make<Sprite>();
    glow->setPosition(position);
    glow->run(repeatForever(tarv::Tools::getSimpleAnimate("light_%d.png", 1, 10, 1)));
    return glow;
}

Sprite* makeCornerMark(Vec2 corner, float scale, float degrees)
{
    auto* mark = make<Sprite>();
    mark->showFrame("light_sz.png");
    mark->setAnchor({0, 1});
    mark->setPosition(corner);
    mark->setScale(scale);
    mark->setRotation(degrees);
    return mark;
}

} // namespace

void LightningComponent::initialize()
{
    upSprite();
    hideComponent();
}

void LightningComponent::upSprite()
{
    // The count label is made together with the pictures, so they must exist before the count is
    // shown.
    if (!m_pPicture)
        buildPictures();
    showSpriteCount(m_nCounter);
}

void LightningComponent::buildPictures()
{
    m_pCountLabel = make<Text>("", GameData::getInstance()->getNumFontName(), 40.0f);
    m_pCountLabel->setTextColor(kBlack);
    m_pCountLabel->setPosition(125, 30);

    const Size size = card().size();
    m_pPicture = make<Node>();
    m_pPicture->addChild(makeGlow(size.center()));
    m_pPicture->addChild(makeCornerMark({10, size.height - 10}, 0.8f, 0), 1);
    m_pPicture->addChild(makeCornerMark({size.width - 10, 10}, 0.7f, 180), 1);
    m_pPicture->addChild(m_pCountLabel, 2);
    tarv::Tools::setCascadeOpacityEnabled(m_pPicture, true);
    card().addChild(m_pPicture, CardSprite::g_nCardOtherSpriteTag - 1);
}

void LightningComponent::showSpriteCount(int turns)
{
    m_pCountLabel->setText(std::to_string(turns == 0 ? m_nCount : turns));
}

void LightningComponent::loopCompleteHandle(float wait)
{
    if (--m_nCounter > 0)
        showSpriteCount(m_nCounter);
    else
        strike(wait);
}

void LightningComponent::strike(float wait)
{
    // With a count of 3 the counter goes 3, 2, 1, 3: it is refilled at once, while the label
    // follows after the wait.
    m_nCounter = m_nCount;
    ++m_nStrikes;
    m_pCountLabel->run(sequence(delay(wait), call([this] { showSpriteCount(m_nCounter); })));

    // The second field is 1 for the first strike and 2 for later ones. The message lives only
    // until this method returns, so a receiver must not keep its address.
    CardMessageData message{wait, m_nStrikes > 1 ? 2 : 1, &card()};
    notifications().post(CommonData::m_sMessageLightning, &message);
}

void LightningComponent::reverseLoopCompleteHandle()
{
    // Cancels the label update of a strike that may still be waiting.
    m_pCountLabel->stopAllActions();
    // With a count of 3, undoing a strike raises the counter from 3 to 4, above the count, so it
    // goes back to 1, its value before the strike.
    const bool undoesStrike = ++m_nCounter > m_nCount;
    if (undoesStrike) {
        m_nCounter = 1;
        --m_nStrikes;
    }
    upSprite();
}
