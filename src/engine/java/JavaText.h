#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

// JNI's own conversions speak a modified UTF-8 that mangles emoji and aborts on bad bytes, so texts cross as bytes.
// What is not valid text is replaced.

/// A null string gives "".
std::string fromJavaString(JNIEnv* env, jstring text);

/// A new local reference.
jstring toJavaString(JNIEnv* env, std::string_view text);

} // namespace engine
