// The wrapper of an older voice plug-in, which has servers of its own and needs nothing relayed.
// Nothing loads it: voice chat runs through `Webrtc`.
#pragma once

#include <memory>
#include <string>

#include "engine/voice/voice_plugin.h"
#include "screens/social/voice/voice_wrapper.h"

namespace quibbel {

class ChannelVoicePlugin : public MicrophonePlugin {
 public:
  virtual void init() = 0;
  virtual void joinChannel(const std::string& token, const std::string& channel,
                           const std::string& user) = 0;
  virtual void leaveChannel() = 0;
  virtual void muteUser(const std::string& user, bool on) = 0;
  virtual void muteAllUsers(bool on) = 0;
  virtual void muteMicrophone(bool on) = 0;
};

class agoraAudio : public VoiceWrapper {
 public:
  explicit agoraAudio(Config& config, std::shared_ptr<ChannelVoicePlugin> plugin = nullptr)
      : VoiceWrapper(config), plugin_(std::move(plugin)) {}

  /// Starts the plug-in, after explaining the microphone permission if that is missing.
  void initLib(bool fromParty = false, const Callback& callback = {});

  /// These do nothing until the plug-in has started and has been seen to have the permission.
  void joinChannel(const std::string& token, const std::string& channel, const std::string& user);
  void leaveChannel();
  void muteUser(const std::string& user, bool on, bool all = false);
  void muteMicroPhone(bool on);

 private:
  MicrophonePlugin* microphone() const override { return plugin_.get(); }
  void onExplained(const Callback& callback) override;
  void start();

  std::shared_ptr<ChannelVoicePlugin> plugin_;
  bool ready_ = false;
};

}  // namespace quibbel
