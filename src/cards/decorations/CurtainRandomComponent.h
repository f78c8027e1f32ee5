#pragma once

#include "cards/decorations/CurtainComponent.h"

#include <functional>
#include <vector>

/// The red curtain, behind which the card becomes another one each time it closes.
class CurtainRandomComponent : public CurtainComponent
{
public:
    /// Moves the card so many steps through the deck, and its face after `wait` seconds.
    using ShiftCard = std::function<void(int steps, float wait)>;

    explicit CurtainRandomComponent(ShiftCard shiftCard) : m_fnShiftCard(std::move(shiftCard)) {}

    void showBackCardBg() override { showComponent(); }

private:
    Frames getFrames() const override { return {"redx_%d.png", "reds_%d.png"}; }
    void onClose(float wait) override;
    void onCloseUndone() override;

    ShiftCard m_fnShiftCard;
    std::vector<int> m_vecShifts;
};
