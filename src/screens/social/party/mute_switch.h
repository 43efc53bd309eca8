// The microphone icon on a party member's portrait, and the tap that mutes or unmutes the member.
#pragma once

#include <string>

#include "core/screen.h"
#include "engine/scene/image.h"
#include "ui/texture_manager.h"

namespace quibbel {

/// The names of a switch's frames.
struct MuteIcons {
  const char* member = "notmuted";
  const char* mutedMember = "muted";
  const char* microphone = "notmutedmic";
  const char* mutedMicrophone = "mutedmic";
};

struct MuteSwitchParams {
  Group parent;
  /// Takes the taps. The icon sits on its lower edge.
  DisplayObject frame;
  /// Holds the icons.
  Texture sheet;
  MuteIcons icons;
  std::string uid;
  /// The screen's name, for the analytics.
  std::string place;
  /// Runs when the profile's muted list has changed.
  Callback onChange;
  /// Runs at a tap while the microphone permission is missing.
  Callback onNoPermission;
};

/// Opened by `config.ui.open`, and goes with its parent. Without the microphone permission it shows
/// everybody muted and switches nothing.
class MuteSwitch : public Screen {
 public:
  MuteSwitch(Config& config, MuteSwitchParams params);

 private:
  bool isMuted() const;
  void toggle();
  void showIcon();

  MuteSwitchParams params_;
  bool hasPermission_;
};

}  // namespace quibbel
