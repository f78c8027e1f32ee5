/*
 * Deletes objects when their last reference goes, and holds the pool of references to be dropped
 * later.
 */
#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Object*>& pool()
{
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

} // namespace

void Object::release()
{
    if (--m_references == 0)
        delete this;
}

void Object::autorelease()
{
    pool().push_back(this);
}

void drainAutoreleasePool()
{
    // A destructor may autorelease further objects.
    while (!pool().empty()) {
        // Takes the whole list out first, so objects autoreleased meanwhile go into a new one, for
        // the next pass.
        for (Object* object : std::exchange(pool(), {}))
            object->release();
    }
}

} // namespace engine
