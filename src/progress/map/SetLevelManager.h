#pragma once

#include "core/base/Singleton.h"
#include "progress/map/SetLevel.h"

#include <map>

/// Keeps the map's pages by scene, so that a new map screen can take a page without building it again.
class SetLevelManager : public tarv::Singleton<SetLevelManager>
{
public:
    /// The page of a scene, built on first use, and in any case handed to its new owner.
    SetLevel* getSetLevel(int scene, int startLevel, UISelectLevel* owner);
    /// Destroys the page of a scene, if there is one.
    void removeLevel(int scene) { m_pages.erase(scene); }

private:
    std::map<int, SetLevel> m_pages;
};
