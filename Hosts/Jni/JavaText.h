#pragma once

// Java's own "UTF" functions use a variant of UTF-8 that garbles some characters, so texts cross as bytes.
#include <jni.h>

#include <string>

namespace jni
{

/// A new Java string of a UTF-8 text. Null, with an exception pending, when there is no memory for it.
jstring toJava(JNIEnv* java, const std::string& text);

/// The UTF-8 text of a Java string; empty for null.
std::string fromJava(JNIEnv* java, jstring text);

} // namespace jni
