#pragma once

#include "cards/decorations/FaceMarkerComponent.h"

/// A side of the balance.
enum class BUFFER_TYPE
{
    Left = 0,
    Right = 1,
};

/// The droplet of the balance mode, which weighs on one side of the balance when its card is played.
class StarComponent : public FaceMarkerComponent
{
public:
    void init(BUFFER_TYPE side) { m_eBufferType = side; }
    void initialize() override;

    BUFFER_TYPE getBufferType() const { return m_eBufferType; }

private:
    BUFFER_TYPE m_eBufferType = BUFFER_TYPE::Left;
};
