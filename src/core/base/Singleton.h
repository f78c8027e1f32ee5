#pragma once

namespace tarv {

/// The one instance of a manager, made on first use and kept for the whole run.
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
