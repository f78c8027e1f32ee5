#pragma once

#include "framework/screen/UIScreen.h"

namespace tarv {

/// The base of every full screen. Open one with `UIManager::openScene`.
class UILayer : public UIScreen
{
public:
    static UILayer* create() { return engine::makeInitialized<UILayer>(); }

    /// Not virtual, so that a screen's own `init` can take the arguments of its `create`.
    bool init() { return true; }

    std::string getClassName() const override { return "UILayer"; }
};

} // namespace tarv
