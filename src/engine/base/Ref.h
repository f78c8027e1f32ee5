#pragma once

#include "engine/base/Object.h"

namespace engine {

/// Keeps an `Object` alive, and otherwise acts as a plain pointer to it. As a member it needs only a forward
/// declaration of `T`.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(T* object) : m_object(object)
    {
        if (m_object)
            m_object->retain();
    }
    Ref(const Ref& other) : m_object(other.m_object)
    {
        if (m_object)
            m_object->retain();
    }
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ref()
    {
        if (m_object)
            m_object->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return static_cast<T*>(m_object); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    Object* m_object = nullptr;
};

} // namespace engine
