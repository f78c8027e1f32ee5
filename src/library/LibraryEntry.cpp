#include "library/LibraryEntry.h"

#include "engine/base/Log.h"
#include "engine/java/JniBridge.h"
#include "framework/app/GameApplication.h"
#include "platform/JniAbout.h"

engine::Application& libraryApplication()
{
    static GameApplication application;
    return application;
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    // The machine also calls this for each library that links to this one.
    if (!engine::JavaBridge::current()) {
        engine::log("main: the library is loaded");
        engine::JavaBridge::install(std::make_unique<engine::JniBridge>(machine));
        libraryApplication();
        // Now, so that no two threads can race to make it.
        tarv::JniAbout::getInstance();
    }
    return JNI_VERSION_1_6;
}
