#pragma once

#include <utility>

namespace engine {

/// Base of everything that is shared by counting references: nodes, actions, textures. Main thread only.
///
/// A new object carries one reference. `make` hands it to the autorelease pool, so the object lives to the end of
/// the frame, and longer if a parent or a `Ref` has taken hold of it by then.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain() { ++m_references; }
    void release();
    /// Gives one reference to the pool, which drops it at the end of the frame.
    void autorelease();
    int referenceCount() const { return m_references; }

private:
    int m_references = 1;
};

/// Drops the references that the autorelease pool holds. The stage does this after every frame.
void drainAutoreleasePool();

/// Constructs an autoreleased object.
template <typename T, typename... Arguments>
T* make(Arguments&&... arguments)
{
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

/// Constructs an autoreleased object in two phases: the arguments go to its `init`. Null if that fails.
template <typename T, typename... Arguments>
T* makeInitialized(Arguments&&... arguments)
{
    T* object = make<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

} // namespace engine
