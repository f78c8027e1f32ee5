#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

/// An empty scene on the stage, with one node in it and a log of events to compare.
class RunningScene : public testing::Test
{
protected:
    RunningScene()
    {
        scene->addChild(node);
        engine::stage().replaceScene(scene);
        engine::stage().step(0);
    }
    ~RunningScene() override { engine::stage().clear(); }

    /// The frame in which new actions start, then one frame of that length.
    static void startAndPass(float seconds)
    {
        engine::stage().step(0);
        engine::stage().step(seconds);
    }

    std::function<void()> note(const std::string& event)
    {
        return [this, event] { events += event; };
    }

    std::string events;
    engine::Ref<engine::Scene> scene = engine::make<engine::Scene>();
    engine::Ref<engine::Node> node = engine::make<engine::Node>();
};
