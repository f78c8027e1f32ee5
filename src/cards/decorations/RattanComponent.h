#pragma once

#include "cards/decorations/FaceMarkerComponent.h"

/// The vine, which the first tap breaks instead of taking the card.
class RattanComponent : public FaceMarkerComponent
{
public:
    void initialize() override;

private:
    void playFarewell() override;
};
