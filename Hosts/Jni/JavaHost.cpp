/*
 * Lets the game call static methods of a Java class by name and JNI signature. call() gets the
 * method's id from find(), which remembers its answer, and invoke() turns the arguments into Java
 * values and picks the JNI call by return type. When Java throws, invoke() just returns with the
 * exception pending, and call() logs and clears it.
 */
#include "Hosts/Jni/JavaHost.h"

#include "Engine/Core/Log.h"
#include "Hosts/Jni/JavaText.h"

#include <vector>

namespace jni
{

using namespace engine;

namespace
{

// More than any one call makes.
constexpr jint mostLocalReferences = 32;

struct ToJava
{
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toJava(java, text)}; }

    JNIEnv* java;
};

} // namespace

JavaHost::JavaHost(JNIEnv* java, jclass activity)
    : _java(java), _activity(static_cast<jclass>(java->NewGlobalRef(activity)))
{}

JavaHost::~JavaHost()
{
    _java->DeleteGlobalRef(_activity);
}

jmethodID JavaHost::find(HostMethod method)
{
    // A new entry starts as null, so a failed look-up leaves null there, and later calls find it
    // without asking Java again.
    const auto [entry, isNew] =
        _methods.try_emplace({std::string(method.name), std::string(method.signature)});
    if (isNew)
    {
        const auto& [name, signature] = entry->first;
        entry->second = _java->GetStaticMethodID(_activity, name.c_str(), signature.c_str());
        _java->ExceptionClear();
    }
    return entry->second;
}

HostValue JavaHost::call(HostMethod method, std::span<const HostValue> arguments)
{
    jmethodID id = find(method);
    if (!id)
        return {};

    // The native method that runs the game returns only at its end, so references would pile up until then.
    HostValue answer;
    if (_java->PushLocalFrame(mostLocalReferences) == JNI_OK)
    {
        // The answer holds its text as a C++ string, so it outlives the references that the frame
        // drops.
        answer = invoke(id, method.signature, arguments);
        _java->PopLocalFrame(nullptr);
    }
    // A frame that could not be pushed leaves an exception too, so that failure is also logged
    // here.
    if (!_java->ExceptionCheck())
        return answer;

    logWarning("the host's method {} threw an exception", method.name);
    _java->ExceptionDescribe();
    _java->ExceptionClear();
    return {};
}

HostValue JavaHost::invoke(jmethodID id, std::string_view signature, std::span<const HostValue> arguments)
{
    std::vector<jvalue> values;
    for (const HostValue& argument : arguments)
    {
        // A text that could not be made leaves an exception pending, and a Java method must not be
        // called then.
        values.push_back(std::visit(ToJava{_java}, argument));
        if (_java->ExceptionCheck())
            return {};
    }

    // The end of the signature tells the return type: "(I)Z" is called for a bool, "(I)V" for
    // nothing.
    if (signature.ends_with(")Z"))
        return _java->CallStaticBooleanMethodA(_activity, id, values.data()) != JNI_FALSE;
    if (signature.ends_with(")I"))
        return _java->CallStaticIntMethodA(_activity, id, values.data());
    if (signature.ends_with(")Ljava/lang/String;"))
    {
        auto* const text = static_cast<jstring>(_java->CallStaticObjectMethodA(_activity, id, values.data()));
        return _java->ExceptionCheck() ? HostValue() : fromJava(_java, text);
    }
    if (check(signature.ends_with(")V")))
        _java->CallStaticVoidMethodA(_activity, id, values.data());
    return {};
}

} // namespace jni
