#pragma once

#include <string>

namespace tarv {

/// What every scene, layer and dialog has: a name, and an id that no other has had.
class UIBaseInfo
{
public:
    const std::string& getUIName() const { return m_sUIName; }
    long long getUIID() const { return m_nUIID; }

private:
    static inline long long g_nUIID = 0;

    std::string m_sUIName;
    long long m_nUIID = ++g_nUIID;
};

} // namespace tarv
