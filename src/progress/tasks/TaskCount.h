#pragma once

#include <string>

/// A task's goal or reward: a fixed number, or a multiple of a level's entry cost with a minimum.
struct TaskCount
{
    int getTaskCount(int entryCost) const;

    /// Reads a cell of the task table: "30" is fixed, "K*1.5,2000" is 1.5 entry costs and at least 2000.
    void setByCell(const std::string& cell);

    /// The saved form. It drops the factor's fraction, which a task no longer needs once it has started.
    std::string toString() const;
    void setTaskCount(const std::string& saved);

    bool m_bIsScaled = false;
    int m_nFixedCount = 0;
    float m_fFactor = 0;
    int m_nMinimum = 0;
};
