#include "engine/java/JniBridge.h"

#include "engine/base/Log.h"
#include "engine/java/JavaText.h"

namespace engine {
namespace {

constexpr int referencesPerCall = 16;

/// Detaches the thread when it ends, if it was we who attached it.
struct Attachment
{
    ~Attachment()
    {
        if (machine)
            machine->DetachCurrentThread();
    }

    JavaVM* machine = nullptr;
};

struct ToJava
{
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }

    JNIEnv* env;
};

/// A method that was found, with the object to call it on unless it is static.
struct Method
{
    JNIEnv* env;
    jclass owner = nullptr;
    jobject instance = nullptr;
    jmethodID id = nullptr;

    template <typename OnClass, typename OnInstance>
    auto call(OnClass onClass, OnInstance onInstance, const jvalue* arguments) const
    {
        return instance ? (env->*onInstance)(instance, id, arguments) : (env->*onClass)(owner, id, arguments);
    }
};

jobject instanceOf(JNIEnv* env, jclass owner, const std::string& className)
{
    jmethodID getInstance = env->GetStaticMethodID(owner, "getInstance", ("()L" + className + ";").c_str());
    jobject instance = getInstance ? env->CallStaticObjectMethod(owner, getInstance) : nullptr;
    return env->ExceptionCheck() ? nullptr : instance;
}

Method lookUp(JNIEnv* env, const JavaCall& call)
{
    Method method{env, env->FindClass(call.className.c_str())};
    if (!method.owner)
        return method;

    if (!call.onInstance) {
        method.id = env->GetStaticMethodID(method.owner, call.method.c_str(), call.signature.c_str());
        return method;
    }
    method.instance = instanceOf(env, method.owner, call.className);
    if (method.instance)
        method.id = env->GetMethodID(method.owner, call.method.c_str(), call.signature.c_str());
    return method;
}

JavaValue invoke(const Method& method, const JavaCall& call)
{
    std::vector<jvalue> values;
    values.reserve(call.arguments.size());
    for (const JavaValue& argument : call.arguments)
        values.push_back(std::visit(ToJava{method.env}, argument));
    const jvalue* arguments = values.data();

    switch (call.signature.back()) {
    case 'Z':
        return method.call(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA, arguments) != JNI_FALSE;
    case 'I':
        return method.call(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA, arguments);
    case 'F':
        return method.call(&JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA, arguments);
    case 'D':
        return method.call(&JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA, arguments);
    case 'V':
        method.call(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA, arguments);
        return {};
    default:
        jobject text = method.call(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA, arguments);
        return method.env->ExceptionCheck() ? std::string() : fromJavaString(method.env, static_cast<jstring>(text));
    }
}

} // namespace

JavaValue JniBridge::call(const JavaCall& call)
{
    JNIEnv* env = environment();
    // The engine's thread may never return to Java, which is when local references would be freed.
    if (!env || env->PushLocalFrame(referencesPerCall) != JNI_OK)
        return {};

    const Method method = lookUp(env, call);
    JavaValue result = method.id ? invoke(method, call) : JavaValue();
    if (!method.id || env->ExceptionCheck()) {
        env->ExceptionClear();
        log("Java method %s.%s%s %s", call.className.c_str(), call.method.c_str(), call.signature.c_str(),
            method.id ? "threw" : "is missing");
        result = {};
    }
    env->PopLocalFrame(nullptr);
    return result;
}

JNIEnv* JniBridge::environment()
{
    void* env = nullptr;
    if (m_machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        m_machine->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        thread_local Attachment attachment;
        attachment.machine = m_machine;
    }
    return static_cast<JNIEnv*>(env);
}

} // namespace engine
