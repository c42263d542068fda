#pragma once

#include "Engine/Host/Host.h"

#include <jni.h>

#include <map>

namespace jni
{

/// The static methods of a Java class, as the game's host. No Java exception outlives a call: a method that
/// is missing is skipped, and one that throws is logged and gives no value.
class JavaHost : public engine::Host
{
public:
    /// Good on the calling thread only.
    JavaHost(JNIEnv* java, jclass activity);
    JavaHost(const JavaHost&) = delete;
    ~JavaHost() override;

    bool has(engine::HostMethod method) override { return find(method) != nullptr; }
    engine::HostValue call(engine::HostMethod method, std::span<const engine::HostValue> arguments) override;

private:
    jmethodID find(engine::HostMethod method);
    engine::HostValue invoke(jmethodID id, std::string_view signature,
                             std::span<const engine::HostValue> arguments);

    JNIEnv* _java;
    jclass _activity;
    // Null for those that are missing: each failed look-up costs an exception.
    std::map<std::pair<std::string, std::string>, jmethodID> _methods;
};

} // namespace jni
