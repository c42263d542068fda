#pragma once

#include "Engine/Audio/AudioOutput.h"

#include <memory>

namespace engine
{

/// The machine's sound device, of which one can be open at a time. When there is none it logs a warning and
/// gives an output that stays silent.
std::unique_ptr<AudioOutput> openSoundDevice();

} // namespace engine
