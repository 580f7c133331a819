#pragma once

#include <memory>

#include "core/audio/audio_device.h"

namespace qelmara::engine {

// The machine's sound output. It must be dropped before the host is.
std::unique_ptr<IAudioDevice> CreateAudioDevice();

}  // namespace qelmara::engine
