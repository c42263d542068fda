/*
 * Carries texts between C++ and Java as UTF-8 byte arrays, with Java's String class converting at
 * either end. The local references made on the way are not deleted here but left to the caller's
 * frame.
 */
#include "Hosts/Jni/JavaText.h"

namespace jni
{

namespace
{

// Plain ASCII, which NewStringUTF takes unchanged.
constexpr const char* charset = "utf-8";

} // namespace

jstring toJava(JNIEnv* java, const std::string& text)
{
    auto* const bytes = java->NewByteArray(jsize(text.size()));
    if (!bytes)
        return nullptr;
    java->SetByteArrayRegion(bytes, 0, jsize(text.size()), reinterpret_cast<const jbyte*>(text.data()));
    auto* const string = java->FindClass("java/lang/String");
    auto* const construct = java->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(java->NewObject(string, construct, bytes, java->NewStringUTF(charset)));
}

std::string fromJava(JNIEnv* java, jstring text)
{
    if (!text)
        return {};
    auto* const getBytes =
        java->GetMethodID(java->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* const bytes =
        static_cast<jbyteArray>(java->CallObjectMethod(text, getBytes, java->NewStringUTF(charset)));
    // An exception stays pending for the caller; the empty text alone does not tell a failure from
    // a null string.
    if (java->ExceptionCheck() || !bytes)
        return {};
    std::string result(size_t(java->GetArrayLength(bytes)), '\0');
    java->GetByteArrayRegion(bytes, 0, jsize(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace jni
