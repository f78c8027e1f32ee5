/*
 * Builds a scene's page on its first request; later requests ignore startLevel and only change the
 * owner.
 */
#include "progress/map/SetLevelManager.h"

SetLevel* SetLevelManager::getSetLevel(int scene, int startLevel, UISelectLevel* owner)
{
    const auto [entry, isNew] = m_pages.try_emplace(scene, scene, startLevel);
    SetLevel& page = entry->second;
    if (isNew)
        page.initWidget();
    page.setUISelectLevel(owner);
    return &page;
}
