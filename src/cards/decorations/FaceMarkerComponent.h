#pragma once

#include "cards/decorations/CardComponent.h"

namespace engine {
class Action;
}

/// A decoration that shows only on a face-up card and waits there to be used up: the gem, the droplet and the vine.
class FaceMarkerComponent : public CardComponent
{
public:
    void showBackCardBg() override { hideComponent(); }
    void hideBackCardBg() override { fadeInIfAwake(); }
    void handComponent(float wait) override;
    void reverseComponent() override;

protected:
    /// Plays just before the picture goes.
    virtual void playFarewell() {}

private:
    void replacePendingChange(engine::Action* change);
};
