#pragma once

#include "cards/decorations/FaceMarkerComponent.h"

/// The gem, which flies to a tortoise when its card is taken.
class GemstoneComponent : public FaceMarkerComponent
{
public:
    void initialize() override;
};
