/*
 * Carries voice signalling both ways: what the plug-in emits leaves through sendMessage for a
 * server route, and pushes come back through onMessage to the plug-in. The operations ask plugin()
 * first and do nothing when it gives null. roomName_ decides whether pushes and microphone muting
 * are handled, so a room has to be entered before either works. Responses are spaced out by
 * passResponse and replayResponse, which share a queue and the time of the last response.
 */
#include "screens/social/voice/webrtc.h"

#include <cmath>

#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/voice/voice_plugin.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/social/voice/voice_signal.h"

namespace quibbel {
namespace {

/// Responses reach the plug-in more than this many seconds apart.
constexpr double kResponseGap = 2;
constexpr double kReplayDelay = 3000;
constexpr double kSecondSpeakerDelay = 5000;

}  // namespace

VoicePlugin* Webrtc::plugin() const {
  return switchedOff_ || config_.isSimulator() ? nullptr : config_.engine.voice();
}

MicrophonePlugin* Webrtc::microphone() const { return plugin(); }

void Webrtc::init() {
  if (!plugin() || started_) return;
  // The plug-in gets its outlet and the player's id together; started_ then keeps a second call
  // from starting it again.
  plugin()->init(bound(&Webrtc::sendMessage), profile().getUserID());
  started_ = true;
  enableSpeaker();
}

void Webrtc::initAfterLogin() {
  if (!plugin()) return;
  plugin()->connectAfterLogin(profile().getUserID());
  enableSpeaker();
}

void Webrtc::initLib(bool fromParty, const Callback& callback) {
  if (!plugin() || !started_ || checkPermission()) return callIfSet(callback);
  explainPermission(fromParty, callback);
}

void Webrtc::onExplained(const Callback& callback) {
  if (plugin()) config_.isIOS() ? gotoSettings() : plugin()->requestAudio();
  callIfSet(callback);
  awaitPermission();
}

void Webrtc::setWebRTCon(const Json& flag) {
  if (flag != Json(false)) return;
  // Afterwards nothing could close the microphone any more.
  destroy();
  switchedOff_ = true;
}

void Webrtc::createRoom(const std::string& rid) {
  if (!plugin() || rid.empty() || rid == roomName_) return;
  // Set before the loop below, because muteMicroPhone does nothing while there is no room.
  roomName_ = rid;
  plugin()->createRoom(rid);
  for (const std::string& uid : profile().getMutedUids()) {
    // The muted list may hold the player's own id, which muteUser ignores, so that entry mutes the
    // microphone instead.
    uid == profile().getUserID() ? muteMicroPhone(true) : muteUser(uid, true);
  }
}

void Webrtc::destroy(const std::string& room) {
  const std::string name = room.empty() ? roomName_ : room;
  if (plugin() && !name.empty()) plugin()->destroy(name);
  roomName_.clear();
  muted_ = false;
  // A replay timer may still be running after this; it finds the queue empty and stops.
  heldResponses_.clear();
}

void Webrtc::leaveChannel(const std::string& uid) {
  if (plugin() && !uid.empty() && uid != profile().getUserID()) plugin()->onUserLeave(uid);
}

void Webrtc::muteUser(const std::string& uid, bool on) {
  if (!plugin() || uid == profile().getUserID()) return;
  on ? plugin()->mute(uid) : plugin()->unmute(uid);
}

void Webrtc::muteMicroPhone(bool on) {
  if (!plugin() || roomName_.empty()) return;
  on ? plugin()->muteMicAll(roomName_) : plugin()->unmuteMicAll(roomName_);
  muted_ = on;
}

void Webrtc::sendMessage(Json message) {
  if (!config_.class_.NETWORKER || !message || !plugin()) return;
  message.set("uid", profile().getUserID());
  // The order matters: a request wins over the other marks, and a log line that also carries a
  // signal goes to the server instead of onStatus.
  if (message["request"]) {
    const std::string method = message["route"].asString();
    networker().request(method.empty() ? std::string(routes::connect)
                                       : std::string(routes::roomHandlerPrefix) + method,
                        message);
  } else if (message["log"] && !message["signal"]) {
    onStatus(message["message"].asString());
  } else {
    networker().request(message["signal"] ? routes::addMessage : routes::pushMessage,
                        Json::object({{"d", voiceSignal::encode(message)}}));
  }
}

// A connection that comes or goes may reset a device's audio routing, and its mute.
void Webrtc::onStatus(const std::string& line) {
  // "Disconnected" contains "connected" once lower-cased, so this one search catches both the
  // coming and the going of a connection.
  if (lowerCase(line).find("connected") == std::string::npos) return;
  enableSpeaker();
  after(kSecondSpeakerDelay, &Webrtc::enableSpeaker);
  if (muted_) muteMicroPhone(true);
}

void Webrtc::enableSpeaker() {
  if (plugin()) plugin()->enableSpeaker();
}

void Webrtc::onMessage(const Json& push) {
  if (!plugin() || roomName_.empty()) return;
  if (!push["webrtc"] || push["to"].asString() != profile().getUserID()) return;
  const Json record = voiceSignal::decode(push["data"]);
  // Only records with `params` are responses and get spaced out; other records go to the plug-in
  // at once, and an empty one is dropped.
  if (record.has("params")) {
    passResponse(record);
  } else if (record) {
    plugin()->onMessage(roomName_, record["senderId"].asString(), record.dump());
  }
}

void Webrtc::passResponse(const Json& response) {
  // Whole seconds are compared: after a response at 100.9, one at 102.8 counts as 2 apart and is
  // held, while one at 103.0 counts as 3 and passes.
  const double now = std::floor(runtime_.epochSeconds());
  // A clock that has been set back must not hold every response until it has caught up.
  if (lastResponseTime_ && std::abs(now - *lastResponseTime_) <= kResponseGap) {
    heldResponses_.push_back(response);
    return;
  }
  lastResponseTime_ = now;
  const Json& params = response["params"];
  plugin()->response(params["room_id"].asString(),
                     params["otherUser"].asString(params["initiatorId"].asString()),
                     params["peerId"].asString(), response.dump());
  // The delay is longer than the gap, so the next held response normally passes when it is
  // replayed, and then sets the timer for the one after it.
  after(kReplayDelay, &Webrtc::replayResponse);
}

void Webrtc::replayResponse() {
  if (heldResponses_.empty()) return;
  // Taken off the queue before it is passed on, since passResponse may put it back, and then at
  // the end.
  const Json response = std::move(heldResponses_.front());
  heldResponses_.pop_front();
  passResponse(response);
}

}  // namespace quibbel
