#pragma once

#include "engine/scene/Application.h"

#include <functional>

namespace tarv {
class UILayer;
}

/// The game as a host sees it. Launching sets up the view and the managers and opens the first screen; from there on
/// the screens drive.
class GameApplication : public engine::Application
{
public:
    using ScreenFactory = std::function<tarv::UILayer*()>;

    static constexpr const char* kTitle = "Tablewren";

    /// Without a factory the first screen is the loading screen.
    explicit GameApplication(ScreenFactory firstScreen = {}) : m_firstScreen(std::move(firstScreen)) {}

    engine::ContextAttributes contextAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    ScreenFactory m_firstScreen;
};
