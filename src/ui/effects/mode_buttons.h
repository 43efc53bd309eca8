// The hub's two animated mode tiles. They take no touches: the hub lays its own areas over them.
#pragma once

#include "ui/effects/effect.h"

namespace quibbel {

/// `playReal` marks the selected one.
class ModeButton : public Effect {
 protected:
  ModeButton(Config& config, const effectParams& params, const std::string& name,
             const std::string& folder);
};

class realtimeAnim : public ModeButton {
 public:
  static std::shared_ptr<realtimeAnim> getInstance(Config& config);
  realtimeAnim(Config& config, const effectParams& params = {});
};

class turnBasedAnim : public ModeButton {
 public:
  static std::shared_ptr<turnBasedAnim> getInstance(Config& config);
  turnBasedAnim(Config& config, const effectParams& params = {});
};

}  // namespace quibbel
