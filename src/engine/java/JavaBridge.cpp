#include "engine/java/JavaBridge.h"

namespace engine {
namespace {

// Not destroyed at exit, when Java threads may still be calling through it.
JavaBridge* installed = nullptr;

} // namespace

JavaBridge* JavaBridge::current()
{
    return installed;
}

void JavaBridge::install(std::unique_ptr<JavaBridge> bridge)
{
    delete installed;
    installed = bridge.release();
}

} // namespace engine
