#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

namespace engine {

/// The root of what the stage shows, and the only kind of node that hears the player.
class Scene : public Layer
{
public:
    /// An empty listener hears nothing.
    void setTouchListener(TouchListener listener) { m_touchListener = std::move(listener); }
    void setKeyListener(KeyListener listener) { m_keyListener = std::move(listener); }
    const TouchListener& touchListener() const { return m_touchListener; }
    const KeyListener& keyListener() const { return m_keyListener; }

private:
    TouchListener m_touchListener;
    KeyListener m_keyListener;
};

} // namespace engine
