// The voice service. It drives the voice plug-in for the party, and carries the plug-in's
// signalling over the connection to the game server. Without a plug-in its operations do nothing.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/json.h"
#include "screens/social/voice/voice_wrapper.h"

namespace quibbel {

class VoicePlugin;

class Webrtc : public VoiceWrapper {
 public:
  using VoiceWrapper::VoiceWrapper;

  /// Starts the plug-in, once in a run.
  void init();
  void initAfterLogin();
  /// Calls back at once unless the missing microphone permission has to be explained first.
  void initLib(bool fromParty = false, const Callback& callback = {});
  /// False switches voice off for the rest of the run; any other value changes nothing.
  void setWebRTCon(const Json& flag);

  /// Enters a party's room, with everybody muted who is on the profile's muted list.
  void createRoom(const std::string& rid);
  /// Leaves `room`, or else the current one.
  void destroy(const std::string& room = {});
  /// Another member has left.
  void leaveChannel(const std::string& uid);
  void muteUser(const std::string& uid, bool on);
  void muteMicroPhone(bool on);

  /// Takes any push, and picks out the signalling that is meant for this player.
  void onMessage(const Json& push);
  /// Takes what the plug-in has to say.
  void sendMessage(Json message);

  /// Empty outside a room.
  const std::string& roomName() const { return roomName_; }
  bool muted() const { return muted_; }

 private:
  VoicePlugin* plugin() const;
  MicrophonePlugin* microphone() const override;
  void onExplained(const Callback& callback) override;
  void onStatus(const std::string& line);
  void enableSpeaker();
  void passResponse(const Json& response);
  void replayResponse();

  std::string roomName_;
  bool muted_ = false;
  bool started_ = false;
  bool switchedOff_ = false;
  /// In whole seconds of the device's clock.
  std::optional<double> lastResponseTime_;
  std::deque<Json> heldResponses_;
};

}  // namespace quibbel
