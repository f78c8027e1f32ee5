#include "engine/java/JavaText.h"

namespace engine {
namespace {

// Java's own codec does the converting. Every call here is a lookup in the standard library that cannot fail, or an
// allocation that fails only when the machine is out of memory.

constexpr int referencesNeeded = 4;

jstring charsetName(JNIEnv* env)
{
    return env->NewStringUTF("UTF-8");
}

bool clearedException(JNIEnv* env)
{
    const bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    return thrown;
}

} // namespace

std::string fromJavaString(JNIEnv* env, jstring text)
{
    if (!text || env->PushLocalFrame(referencesNeeded) != JNI_OK)
        return {};

    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charsetName(env)));
    std::string result;
    if (!clearedException(env)) {
        const jsize length = env->GetArrayLength(bytes);
        result.resize(length);
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    }
    env->PopLocalFrame(nullptr);
    return result;
}

jstring toJavaString(JNIEnv* env, std::string_view text)
{
    if (env->PushLocalFrame(referencesNeeded) != JNI_OK)
        return nullptr;

    const auto length = static_cast<jsize>(text.size());
    jobject result = nullptr;
    if (jbyteArray bytes = env->NewByteArray(length)) {
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        jclass stringClass = env->FindClass("java/lang/String");
        jmethodID decode = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
        result = env->NewObject(stringClass, decode, bytes, charsetName(env));
    }
    clearedException(env);
    return static_cast<jstring>(env->PopLocalFrame(result));
}

} // namespace engine
