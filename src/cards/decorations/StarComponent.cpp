/*
 * Picks the droplet picture by side, so the side must be set before initialize, and hides it while
 * the back shows.
 */
#include "cards/decorations/StarComponent.h"

#include "cards/CardSprite.h"

void StarComponent::initialize()
{
    const char* frame = m_eBufferType == BUFFER_TYPE::Left ? "droplets.png" : "droplets1.png";
    m_pPicture = card().addPicture(frame, {40, 50}, kMarkerDepth);
    m_pPicture->setVisible(!card().getBackIsVisible());
}
