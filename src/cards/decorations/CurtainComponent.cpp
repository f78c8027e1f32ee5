/*
 * Steps a curtain through a cycle of states, one for each turn, and animates it when it opens or
 * closes. The state counts down from `kJustOpened` to `kClosed` and then starts over; an undo
 * walks the same cycle backwards.
 */
#include "cards/decorations/CurtainComponent.h"

#include "cards/CardSprite.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"

using namespace engine;

namespace {

constexpr int kCurtainDepth = 100;
constexpr int kFrameCount = 15;
constexpr float kMoveSeconds = 0.5f;

} // namespace

void CurtainComponent::initialize()
{
    upComponentSprite();
    hideComponent();
}

void CurtainComponent::upComponentSprite()
{
    constexpr Vec2 topEdge{0.5f, 1};
    if (m_pPicture)
        return;
    m_pPicture = card().addPicture(getRestingFrame(), card().size().at(topEdge), kCurtainDepth);
    // The anchor matches the position, so the picture hangs from the card's top edge whatever the
    // height of its frame.
    m_pPicture->setAnchor(topEdge);
}

std::string CurtainComponent::getRestingFrame() const
{
    // Both resting pictures come from the closing series: its last frame, 15, when closed, and its
    // first when open.
    return tarv::StringTools::format(getFrames().closing, m_nState == kClosed ? kFrameCount : 1);
}

void CurtainComponent::loopCompleteHandle(float wait)
{
    // The curtain starts early, to be at rest when the turn's wait is over.
    const float start = wait - kMoveSeconds;
    m_nState = m_nState == kClosed ? kJustOpened : m_nState - 1;
    if (m_nState == kClosed)
        onClose(start);
    // On reaching `kAboutToClose` the curtain is open and stays so, hence no movement.
    if (m_nState != kAboutToClose)
        moveCurtain(start);
}

void CurtainComponent::reverseLoopCompleteHandle()
{
    m_nState = m_nState == kJustOpened ? kClosed : m_nState + 1;
    if (m_nState == kAboutToClose)
        onCloseUndone();
    // Going back to `kJustOpened` leaves an open curtain open. Going back from it to `kClosed`
    // plays the closing frames again.
    if (m_nState != kJustOpened)
        moveCurtain(0);
}

void CurtainComponent::moveCurtain(float wait)
{
    const char* pattern = m_nState == kClosed ? getFrames().closing : getFrames().opening;
    auto* curtain = static_cast<Sprite*>(m_pPicture);
    // A move still under way would end by showing the resting frame of its older state.
    curtain->stopAllActions();
    curtain->run(sequence(delay(wait), soundEffect(Sound::CardCurtain),
                          tarv::Tools::getSimpleAnimate(pattern, 1, kFrameCount, kMoveSeconds),
                          call([curtain, resting = getRestingFrame()] { curtain->showFrame(resting); })));
}
