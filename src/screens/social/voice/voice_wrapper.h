// The base of the wrappers of voice plug-ins: when and how the player is asked for the microphone.
#pragma once

#include "core/screen.h"

namespace quibbel {

class MicrophonePlugin;

class VoiceWrapper : public Component {
 public:
  using Component::Component;

  /// Whether the microphone may be used; never without a plug-in.
  bool checkPermission() const;

 protected:
  virtual MicrophonePlugin* microphone() const = 0;
  /// The player has accepted the plain explanation.
  virtual void onExplained(const Callback& callback) = 0;

  /// Explains the missing permission, or goes on to `callback` if that has been done often enough.
  /// An explanation that leads to the system's settings does not call back.
  void explainPermission(bool fromParty, const Callback& callback);
  /// Checks up to `count` times, and runs `onGranted` at the first yes.
  void awaitPermission(Callback onGranted = {}, double interval = 2000, int count = 5);
  void gotoSettings() const;

 private:
  void noteExplanation();
};

}  // namespace quibbel
