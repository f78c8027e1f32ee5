#pragma once

#include "engine/java/JavaBridge.h"

#include <jni.h>

namespace engine {

/// Calls into a real Java virtual machine. A thread is attached at its first call and detached when it ends.
class JniBridge : public JavaBridge
{
public:
    explicit JniBridge(JavaVM* machine) : m_machine(machine) {}

    JavaValue call(const JavaCall& call) override;

private:
    JNIEnv* environment();

    JavaVM* m_machine;
};

} // namespace engine
