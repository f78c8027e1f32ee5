#pragma once

#include "cards/decorations/CardComponent.h"

/// The butterfly, which flies off when its card is taken. Once the card has been turned it shows on both sides.
class BirdComponent : public CardComponent
{
public:
    void initialize() override;

    void showBackCardBg() override { fadeInIfAwake(); }
    void hideBackCardBg() override { showComponent(); }
    void handComponent(float wait) override;
    void reverseComponent() override;
};
