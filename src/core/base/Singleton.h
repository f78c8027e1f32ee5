#pragma once

namespace tarv {

/// The one instance of a manager, made on first use and kept for the whole run. Main thread only.
/// It is never destroyed, so the managers need no order of shutdown. A constructor must not ask for its own instance.
template <typename T>
class Singleton
{
public:
    static T* getInstance()
    {
        if (!_pSingle)
            _pSingle = new T();
        return _pSingle;
    }

private:
    static inline T* _pSingle = nullptr;
};

} // namespace tarv
