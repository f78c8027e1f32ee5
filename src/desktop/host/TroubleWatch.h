#pragma once

#include <string>

namespace desktop {

/// For as long as it lives, tells the player what would otherwise show only in the log: that the game cannot save, that
/// a save was damaged, or that content is missing. It also keeps trying a save that failed.
class TroubleWatch
{
public:
    TroubleWatch();
    ~TroubleWatch();

    TroubleWatch(const TroubleWatch&) = delete;
    TroubleWatch& operator=(const TroubleWatch&) = delete;

private:
    void check();
    /// The text key of the first thing that the player has not been told; empty when there is none.
    std::string takeNews();

    bool m_isSaveDamaged = false;
    bool m_hasToldOfDamage = false;
    bool m_hasToldOfFailingSaves = false;
    bool m_hasToldOfMissingContent = false;
};

} // namespace desktop
