#pragma once

#include <string>

/// Whether the player may wear a pet as avatar.
struct PetInfo
{
    /// As "7,1,-1": the id and the two flags.
    std::string toString() const;
    /// False, and no change, for a text of fewer than three numbers.
    bool setInfo(const std::string& text);

    int m_nId = 0;
    bool m_bIsLock = false; ///< The pet is owned.
    bool m_bIsNew = false;  ///< The player has not seen it yet.
};
