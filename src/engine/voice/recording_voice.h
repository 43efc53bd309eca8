// The voice plug-in's test form: it notes what it is asked to do, and talks to nobody.
#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/device/device.h"
#include "engine/voice/voice_plugin.h"

namespace quibbel {

// Turns the room, signal and mute calls into lines of text in `calls`, in the order they were
// made, so that a test can compare them. The permission and settings calls go to the device
// instead and leave no line. JSON texts are parsed into `received`, which holds just the latest
// one, and the listener is kept so that a test can send messages as the plug-in would. The device
// is held by reference and must outlive this object.
class RecordingVoice final : public VoicePlugin {
 public:
  explicit RecordingVoice(Device& device) : device_(device) {}

  /// Each call as its name and its texts, such as "mute U7".
  std::vector<std::string> calls;
  /// The last signal or response.
  Json received;
  // Empty until `init`, and replaced by each further one; calling it before then throws
  // `std::bad_function_call`.
  Listener listener;

  bool checkPermission() override { return device_.hasMicrophonePermission(); }
  void gotoSettings() override { device_.openSystemSettings(); }
  void requestAudio() override { device_.requestMicrophonePermission(); }
  void init(Listener given, const std::string& uid) override {
    listener = std::move(given);
    note("init " + uid);
  }
  void connectAfterLogin(const std::string& uid) override { note("connectAfterLogin " + uid); }
  void enableSpeaker() override { note("enableSpeaker"); }
  void createRoom(const std::string& room) override { note("createRoom " + room); }
  void destroy(const std::string& room) override { note("destroy " + room); }
  void onUserLeave(const std::string& uid) override { note("onUserLeave " + uid); }
  void onMessage(const std::string& room, const std::string& sender,
                 const std::string& signal) override {
    // The signal's text is left out of the line in `calls`, so a test has to look here for it
    // before the next signal or response overwrites it.
    received = Json(signal).unwrapped();
    note("onMessage " + room + " " + sender);
  }
  void response(const std::string& room, const std::string& otherUser, const std::string& peerId,
                const std::string& response) override {
    received = Json(response).unwrapped();
    note("response " + room + " " + otherUser + " " + peerId);
  }
  void mute(const std::string& uid) override { note("mute " + uid); }
  void unmute(const std::string& uid) override { note("unmute " + uid); }
  void muteMicAll(const std::string& room) override { note("muteMicAll " + room); }
  void unmuteMicAll(const std::string& room) override { note("unmuteMicAll " + room); }

 private:
  void note(std::string call) { calls.push_back(std::move(call)); }

  Device& device_;
};

}  // namespace quibbel
