// The voice plug-in, which carries the talk between the members of a room. It has no server of its
// own: what it must tell the other members goes to its listener, which relays it.
#pragma once

#include <functional>
#include <string>

namespace quibbel {

class Json;

/// What every plug-in that records has to offer.
class MicrophonePlugin {
 public:
  virtual ~MicrophonePlugin() = default;

  virtual bool checkPermission() = 0;
  virtual void gotoSettings() = 0;
};

class VoicePlugin : public MicrophonePlugin {
 public:
  /// Gets room requests (`request`, `route`), signals (`signal`) and status lines (`log`).
  using Listener = std::function<void(Json message)>;

  virtual void init(Listener listener, const std::string& uid) = 0;
  virtual void connectAfterLogin(const std::string& uid) = 0;
  /// Asks the system for the microphone permission.
  virtual void requestAudio() = 0;
  virtual void enableSpeaker() = 0;

  virtual void createRoom(const std::string& room) = 0;
  virtual void destroy(const std::string& room) = 0;
  virtual void onUserLeave(const std::string& uid) = 0;

  /// These take the JSON text of a member's signal, and of the server's response to a room request.
  virtual void onMessage(const std::string& room, const std::string& sender,
                         const std::string& signal) = 0;
  virtual void response(const std::string& room, const std::string& otherUser,
                        const std::string& peerId, const std::string& response) = 0;

  /// Mutes last until the room is left.
  virtual void mute(const std::string& uid) = 0;
  virtual void unmute(const std::string& uid) = 0;
  virtual void muteMicAll(const std::string& room) = 0;
  virtual void unmuteMicAll(const std::string& room) = 0;
};

}  // namespace quibbel
