#pragma once

#include "engine/base/Object.h"

namespace tarv {

/// One member function that a `Data` calls with a message's payload. It does not keep its target alive.
class DataListener : public engine::Object
{
public:
    using Callback = void (engine::Object::*)(engine::Object*);

    template <typename Target>
    static DataListener* create(void (Target::*callback)(engine::Object*), Target* target)
    {
        return engine::make<DataListener>(static_cast<Callback>(callback), target);
    }

    DataListener(Callback callback, engine::Object* target) : m_pCallback(callback), m_pTarget(target) {}

    void excute(engine::Object* object) const
    {
        if (m_pTarget && m_pCallback)
            (m_pTarget->*m_pCallback)(object);
    }

    const engine::Object* getTarget() const { return m_pTarget; }

private:
    Callback m_pCallback;
    engine::Object* m_pTarget;
};

} // namespace tarv
