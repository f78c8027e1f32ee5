/*
 * Hides a marker once it is used up and shows it again on undo.
 */
#include "cards/decorations/FaceMarkerComponent.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

void FaceMarkerComponent::handComponent(float wait)
{
    setIsSleep(true);
    replacePendingChange(sequence(delay(wait), call([this] { playFarewell(); }), hide()));
}

void FaceMarkerComponent::reverseComponent()
{
    setIsSleep(false);
    replacePendingChange(sequence(delay(0.4f), show()));
}

void FaceMarkerComponent::replacePendingChange(Action* change)
{
    constexpr int changeTag = 1;
    // Both changes share one tag, so an undo during the wait also cancels the pending farewell and
    // hide.
    m_pPicture->stopActions(changeTag);
    m_pPicture->run(change, changeTag);
}
