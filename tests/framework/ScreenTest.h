#pragma once

#include "engine/scene/View.h"
#include "engine/ui/Widget.h"
#include "framework/screen/UIDialog.h"
#include "framework/screen/UILayer.h"
#include "framework/screen/UIManager.h"
#include "framework/screen/UIScene.h"
#include "support/GameTest.h"

/// A screen that writes the keys and its own touches into a log, under its name.
template <typename Base>
class Listening : public Base
{
public:
    Listening(std::string_view name, std::string& log) : m_log(log)
    {
        this->setName(name);
        Base::init();
    }

    void keyOnPress(tarv::KEY_CODE) override { note("down"); }
    void keyOnRelease(tarv::KEY_CODE) override { note("up"); }
    void onTouchEnded(const engine::Touch&) override { note("touched"); }

private:
    void note(const std::string& event) { m_log += this->name() + ":" + event + " "; }

    std::string& m_log;
};

/// The launched game with a listening layer in front.
class ScreenTest : public GameTest
{
protected:
    static constexpr engine::Vec2 kMiddle{640, 360};
    static constexpr engine::Vec2 kCorner{10, 10};

    void SetUp() override
    {
        startWith([this] { return layer = makeLayer("layer"); });
    }

    static tarv::UIManager& screens() { return *tarv::UIManager::getInstance(); }
    static tarv::UIScene& scene() { return *screens().getNowScene(); }

    tarv::UILayer* makeLayer(std::string_view name) { return engine::make<Listening<tarv::UILayer>>(name, events); }
    engine::Ref<tarv::UIDialog> makeDialog(std::string_view name)
    {
        return engine::make<Listening<tarv::UIDialog>>(name, events);
    }

    /// A widget in the middle of the screen that logs its name when it is clicked.
    engine::Widget* addButton(engine::Node* parent, const std::string& name, int z = 0)
    {
        auto* button = engine::make<engine::Widget>();
        button->setName(name);
        button->setSize({200, 200});
        button->setPosition(engine::view().toWorld(kMiddle));
        button->setTouchEnabled(true);
        button->setOnClick([this, name] { events += name + " "; });
        parent->addChild(button, z);
        return button;
    }

    std::string takeEvents() { return std::exchange(events, {}); }

    std::string events;
    engine::Ref<tarv::UILayer> layer;
};
