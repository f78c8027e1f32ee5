#pragma once

#include "drive/Driver.h"
#include "drive/TemporaryDirectory.h"

namespace fuzz {

/// The real game on an empty screen, with a folder whose files take the place of the content's.
class Rig : public drive::Driver
{
public:
    Rig();
    ~Rig() { shutDown(); }

    void replaceFile(const std::string& name, const std::string& bytes) const;
    /// Runs a target, and leaves an empty screen for the next input.
    void feed(const std::string& target, const std::string& input);

private:
    TemporaryDirectory m_folder;
};

} // namespace fuzz
