// The desktop's voice plug-in: every member of a room calls every other directly. The microphone
// and the speaker are open only inside a room.
#pragma once

#include <memory>

#include "engine/voice/headset.h"
#include "engine/voice/ice_link.h"
#include "engine/voice/voice_plugin.h"

namespace quibbel {

class Device;
class Runtime;

std::shared_ptr<VoicePlugin> makeMeshVoice(Runtime& runtime, Device& device,
                                           std::shared_ptr<voice::Headset> headset,
                                           voice::IceOptions options);

}  // namespace quibbel
