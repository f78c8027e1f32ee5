/*
 * Counts a bomb down with each turn and announces the explosion at zero. The count changes at
 * once, while label and effects wait. The picture on the card is merely hidden when the bomb is
 * taken or goes off, so that an undo can show it again; what flies or fades is a copy on the
 * card's parent. A taken bomb ignores turns and their undo until `reverseComponent` clears the
 * flag.
 */
#include "cards/decorations/BombMoveComponent.h"

#include "board/data/CommonData.h"
#include "cards/CardSprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "engine/text/BitmapLabel.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"

#include <algorithm>

using namespace engine;
using tarv::Tools;

namespace {

constexpr int kBombDepth = 5;
constexpr float kExplosionSeconds = 2.5f;

Sprite* makeBomb(Vec2 position)
{
    auto* bomb = make<Sprite>();
    bomb->showFrame("bomb_0.png");
    bomb->setScale(0.5f);
    bomb->setPosition(position);
    return bomb;
}

BitmapLabel* addCountLabel(Node& bomb, const std::string& text)
{
    BitmapLabel* label = BitmapLabel::fromCharacterMap(text, "ui/card/bomb_1.png", {65, 83}, '0');
    label->setPosition(bomb.size().center());
    bomb.addChild(label);
    return label;
}

void startFlashing(Node* bomb)
{
    const auto dim = [bomb](bool on) { return call([=] { Tools::switchColorBrightness(bomb, on, 0.5f); }); };
    bomb->removeAllChildren();
    // Runs as an action of its own, beside the flight: an endless action inside that sequence
    // would never let it go on. It ends when the bomb is removed.
    bomb->run(repeatForever(sequence(dim(true), delay(0.2f), dim(false), delay(0.2f))));
}

void flyUpAndBurst(Sprite& bomb, float wait)
{
    const Vec2 target = view().visibleOrigin() + view().visibleSize().at({0.5f, 0.6f});
    bomb.run(sequence(delay(wait), callWithTarget(startFlashing), together(moveTo(0.5f, target), scaleTo(0.5f, 3)),
                      delay(0.5f), soundEffect(Sound::BombExplodes),
                      Tools::getSimpleAnimate("huoguang_%d.png", 1, 6, 0.5f), delay(0.5f), removeSelf()));
}

void fadeAway(Sprite& bomb, float wait)
{
    // Without cascading, the count label would stay opaque while the bomb fades.
    bomb.setCascadesOpacity(true);
    bomb.run(sequence(delay(wait), fadeOut(0.5f), removeSelf()));
}

} // namespace

void BombMoveComponent::initialize()
{
    m_pPicture = makeBomb({card().getCardSize().width - 40, 40});
    card().addChild(m_pPicture, kBombDepth);
    m_pCountLabel = addCountLabel(*m_pPicture, std::to_string(m_nCount));
}

void BombMoveComponent::loopCompleteHandle(float wait)
{
    if (m_bIsHanded)
        return;
    // The text is fixed now, so the delayed tick shows this turn's count whatever happens to
    // `m_nCount` meanwhile.
    const std::string shown = std::to_string(--m_nCount);
    m_pCountLabel->run(
        sequence(delay(wait), soundEffect(Sound::BombTick), call([this, shown] { m_pCountLabel->setText(shown); })));
    if (m_nCount <= 0)
        explode(wait);
}

void BombMoveComponent::reverseLoopCompleteHandle()
{
    if (m_bIsHanded)
        return;
    // Never rises above the starting count: with a start of 5, a count of 3 becomes 4 and 5 stays
    // 5.
    m_nCount = std::min(m_nCount + 1, m_nInitialCount);
    // A tick that is still waiting would show the count of the undone turn.
    m_pCountLabel->stopAllActions();
    m_pCountLabel->setText(std::to_string(m_nCount));
}

void BombMoveComponent::explode(float wait)
{
    m_nCount = 0;
    setIsSleep(true);
    hideComponent();
    if (Sprite* bomb = leaveCopy(0.8f))
        flyUpAndBurst(*bomb, wait);

    // Fractions are cut off: a wait of 0.8 gives 3.3 and posts 3. The pointer is to a local
    // variable, so a receiver must not keep it.
    auto seconds = static_cast<int>(wait + kExplosionSeconds);
    notifications().post(CommonData::m_sMessageBomb, &seconds);
}

void BombMoveComponent::handComponent(float wait)
{
    hideComponent();
    // A bomb that has gone off is asleep and has already sent its copy away, so nothing is left to
    // fade. This must be asked before the sleep flag is set below.
    if (Sprite* bomb = getIsSleep() ? nullptr : leaveCopy(1))
        fadeAway(*bomb, wait);
    m_bIsHanded = true;
    setIsSleep(true);
}

void BombMoveComponent::reverseComponent()
{
    m_bIsHanded = false;
    // Waking comes before showing, as `showComponent` skips a sleeper.
    setIsSleep(false);
    m_pPicture->stopAllActions();
    showComponent();
}

Sprite* BombMoveComponent::leaveCopy(float labelScale) const
{
    Node* layer = card().parent();
    if (!layer)
        return nullptr;
    Sprite* bomb = makeBomb(Tools::getRelativePosition(m_pPicture, layer));
    // Copies the number now on the label, which can lag behind the count while a tick is waiting.
    addCountLabel(*bomb, m_pCountLabel->text())->setScale(labelScale);
    layer->addChild(bomb, kEffectDepth);
    return bomb;
}
