#pragma once

#include "cards/decorations/CardComponent.h"

#include <functional>

/// Arrows that move the rank of their card one up or one down at the end of every turn.
class ValueAddComponent : public CardComponent
{
public:
    /// Steps the rank of the card, and its face after `wait` seconds.
    using StepRank = std::function<void(int step, float wait)>;

    explicit ValueAddComponent(StepRank stepRank) : m_fnStepRank(std::move(stepRank)) {}

    void init(int step) { m_nStep = step; }
    void initialize() override;

    int getAddValue() const { return m_nStep; }

    void loopCompleteHandle(float wait) override;
    void reverseLoopCompleteHandle() override;

private:
    StepRank m_fnStepRank;
    int m_nStep = 0;
};
