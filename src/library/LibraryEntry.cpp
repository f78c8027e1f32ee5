#include "engine/base/Log.h"
#include "engine/java/JniBridge.h"
#include "platform/JniAbout.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    engine::log("main: the library is loaded");
    engine::JavaBridge::install(std::make_unique<engine::JniBridge>(machine));
    // Now, so that no two threads can race to make it.
    tarv::JniAbout::getInstance();
    return JNI_VERSION_1_6;
}
