// The microphone icon on a party member's portrait, and the tap that mutes or unmutes the member.
#pragma once

#include <string>

#include "core/screen.h"
#include "engine/scene/image.h"
#include "ui/texture_manager.h"

namespace quibbel {

struct MuteSwitchParams {
  Group parent;
  /// Takes the taps. The icon sits on its lower edge.
  DisplayObject frame;
  /// Holds the four icons.
  Texture sheet;
  std::string uid;
  /// The screen's name, for the analytics.
  std::string place;
  /// Runs when the profile's muted list has changed.
  Callback onChange;
};

/// Opened by `config.ui.open`, and goes with its parent. Without the microphone permission it shows
/// everybody muted and ignores taps.
class MuteSwitch : public Screen {
 public:
  MuteSwitch(Config& config, MuteSwitchParams params);

 private:
  bool hasPermission() const;
  void toggle();
  void showIcon();

  MuteSwitchParams params_;
  bool muted_ = true;
};

}  // namespace quibbel
