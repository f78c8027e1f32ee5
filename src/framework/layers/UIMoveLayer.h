#pragma once

#include "framework/screen/UILayer.h"

namespace tarv {

/// The way a `UIMoveLayer` moves. With any other value it stands still.
enum class SceneType
{
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3
};

/// A layer that moves at a constant speed and starts over when it passes a limit, as an endless strip does.
class UIMoveLayer : public UILayer
{
public:
    static UIMoveLayer* create(SceneType direction);

    explicit UIMoveLayer(SceneType direction) : m_eDirection(direction) {}

    /// The speed is in units a second. Of the limit only the coordinate along the way counts.
    void setRun(float speed, engine::Vec2 resetPosition, engine::Vec2 limitPosition);
    virtual void upMoveData(float elapsed);

private:
    SceneType m_eDirection;
    engine::Vec2 m_cResetPosition;
    engine::Vec2 m_cLimitPosition;
    float m_fSpeed = 0;
};

} // namespace tarv
