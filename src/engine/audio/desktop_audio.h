// The desktop form of the audio service.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/audio.h"

namespace quibbel {

/// Plays through the default sound device. Without one, everything succeeds in silence.
std::shared_ptr<Audio> makeDesktopAudio(std::filesystem::path assetDir);

}  // namespace quibbel
