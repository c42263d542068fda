/*
 * Looks a host method up before calling it, so a lacking one is logged and yields a default value.
 */
#include "Classes/Platform/HostCall.h"

#include "Engine/Core/Log.h"

using namespace engine;

HostValue HostCall::operator()(std::initializer_list<HostValue> arguments) const
{
    const bool found = exists();
    logDebug("{} isHaved = {}", label, found);
    return found ? host().call({name, signature}, arguments) : HostValue();
}
