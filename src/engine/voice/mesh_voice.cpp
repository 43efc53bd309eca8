/*
 * Runs voice chat for one room at a time, with a separate `Peer` for each other member. `response`
 * and `onMessage` bring signalling in, where a response to the initiator or an incoming offer can
 * start a call; `listener_` carries requests, signals and log entries out as JSON. On each `poll`
 * event of the runtime the calls are polled, recorded speech is encoded and given to the peers,
 * and their sound is mixed for the speaker.
 */
#include "engine/voice/mesh_voice.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/json.h"
#include "engine/device/device.h"
#include "engine/time/owner.h"
#include "engine/voice/peer.h"

namespace quibbel::voice {
namespace {

/// The others of a full party, with room for calls whose end has not been announced yet.
constexpr std::size_t kMostCalls = 8;

struct Call {
  std::unique_ptr<Peer> peer;
  // The state last reported, by which `pollCalls` logs changes only.
  bool wasConnected = false;
};

// Holds whatever belongs to one stay in a room, so that leaving it drops calls, mutes and encoder
// together.
struct Room {
  std::string name;
  /// By the other member's user id.
  std::map<std::string, Call> calls;
  // Kept apart from the calls, so that a mute can come before a call and outlasts its replacement.
  std::set<std::string> mutedMembers;
  bool microphoneMuted = false;
  // One encoder is enough, since each peer is sent the same packet.
  SpeechEncoder encoder;
};

class MeshVoice final : public VoicePlugin, public Owner {
 public:
  MeshVoice(Runtime& runtime, Device& device, std::shared_ptr<Headset> headset, IceOptions options)
      : Owner(runtime),
        device_(device),
        headset_(std::move(headset)),
        options_(std::move(options)) {
    listen(runtime.poll, &MeshVoice::poll);
  }

  bool checkPermission() override { return device_.hasMicrophonePermission(); }
  void gotoSettings() override { device_.openSystemSettings(); }
  void requestAudio() override { device_.requestMicrophonePermission(); }

  void init(Listener listener, const std::string& uid) override {
    listener_ = std::move(listener);
    uid_ = uid;
  }

  void connectAfterLogin(const std::string& uid) override { uid_ = uid; }

  // Outside a room this closes the speaker. Inside one it can reopen a speaker that was closed
  // when it failed to play.
  void enableSpeaker() override { headset_->setSpeakerOpen(room_.has_value()); }

  void createRoom(const std::string& room) override {
    // Entering a second room leaves the first, whose farewell goes out before the new request.
    if (room_) destroy(room_->name);
    room_.emplace().name = room;
    headset_->setMicrophoneOpen(checkPermission());
    headset_->setSpeakerOpen(true);
    tell(Json::object({{"request", true}, {"room", room}}));
  }

  void destroy(const std::string& room) override {
    if (!isIn(room)) return;
    headset_->setMicrophoneOpen(false);
    headset_->setSpeakerOpen(false);
    // Made before the reset, because `room` may refer to the name inside `room_`, as it does when
    // `createRoom` calls.
    const Json farewell = Json::object({{"request", true}, {"route", "hangUp"}, {"room", room}});
    room_.reset();
    // Told last, so that a listener that calls back in finds the room already gone.
    tell(farewell);
  }

  void onUserLeave(const std::string& uid) override {
    if (room_) room_->calls.erase(uid);
  }

  // Whoever is called needs no response: those are slow to come, and the offer says it all.
  void response(const std::string& room, const std::string& otherUser, const std::string& peerId,
                const std::string& text) override {
    if (!isIn(room)) return;
    const Json params = Json(text).unwrapped()["params"];
    if (params["is_initiator"]) makeOffer(otherUser, Json(peerId).asInt64());
    // Messages that came with the response take the same path as live ones. `makeOffer` calls the
    // listener, which may leave the room, so `onMessage` checks the room again for each.
    for (const std::string& signal : params["messages"].asStrings()) {
      onMessage(room, otherUser, signal);
    }
  }

  void onMessage(const std::string& room, const std::string& sender,
                 const std::string& text) override {
    if (!isIn(room)) return;
    const Json signal = Json(text).unwrapped();
    const std::string type = signal["type"].asString();
    const std::int64_t id = signal["peerId"].asInt64();
    // Handled before the lookup, because the call that an offer starts is not there yet, or is
    // there under a lower id.
    if (type == "offer") return answerOffer(sender, id, signal["sdp"].asString());
    if (signal["signal"].asString() == "bye") return onUserLeave(sender);

    const auto call = room_->calls.find(sender);
    // The ids must match, or an answer or candidate meant for an earlier call would reach the peer
    // that replaced it.
    if (call == room_->calls.end() || call->second.peer->id() != id) return;
    if (type == "answer") call->second.peer->accept(signal["sdp"].asString());
    if (type == "candidate") call->second.peer->addCandidate(signal["candidate"].asString());
  }

  void mute(const std::string& uid) override {
    if (room_) room_->mutedMembers.insert(uid);
  }
  void unmute(const std::string& uid) override {
    if (room_) room_->mutedMembers.erase(uid);
  }
  void muteMicAll(const std::string& room) override {
    if (isIn(room)) room_->microphoneMuted = true;
  }
  void unmuteMicAll(const std::string& room) override {
    if (isIn(room)) room_->microphoneMuted = false;
  }

 private:
  bool isIn(const std::string& room) const { return room_ && room_->name == room; }
  void tell(Json message) const { callIfSet(listener_, std::move(message)); }

  /// Signalling about an earlier call of the same two may still be under way.
  bool mayStart(const std::string& uid, std::int64_t id) const {
    const auto call = room_->calls.find(uid);
    // With call 7 in place, an offer numbered 6 or 7 is refused and 8 replaces it. The limit is
    // not checked then, since a replacement adds no call.
    if (call != room_->calls.end()) return id > call->second.peer->id();
    return uid != uid_ && room_->calls.size() < kMostCalls;
  }

  void makeOffer(const std::string& uid, std::int64_t id) {
    if (mayStart(uid, id)) start(uid, std::make_unique<Peer>(id, options_, true), "offer");
  }

  void answerOffer(const std::string& uid, std::int64_t id, const std::string& offer) {
    if (!mayStart(uid, id)) return;
    auto peer = std::make_unique<Peer>(id, options_, false);
    // Only a peer that accepts the offer is started; otherwise it is dropped here and a call
    // already in place goes on.
    if (peer->accept(offer)) start(uid, std::move(peer), "answer");
  }

  void start(const std::string& uid, std::unique_ptr<Peer> peer, std::string_view type) {
    // Built while `peer` is still here, as the next line moves it into the map. That assignment
    // also destroys the peer of an earlier call and sets `wasConnected` back to false.
    const Json message = signalTo(uid, *peer, type).set("sdp", peer->description());
    room_->calls[uid] = {.peer = std::move(peer)};
    tell(message);
  }

  Json signalTo(const std::string& uid, const Peer& peer, std::string_view type) const {
    return Json::object({{"signal", true},
                         {"sender", uid_},
                         {"of", uid},
                         {"peerId", peer.id()},
                         {"name", "webrtc"},
                         {"type", type}});
  }

  void poll() {
    if (!room_) return;
    const std::vector<Json> messages = pollCalls();
    sendSpeech();
    while (headset_->wantsFrame()) headset_->play(mix());
    // Last, because the listener may do anything, even leave the room.
    for (const Json& message : messages) tell(message);
  }

  // Returns the messages instead of telling them at once: a listener that ended a call would upset
  // the loop over `calls`.
  std::vector<Json> pollCalls() {
    std::vector<Json> messages;
    for (auto& [uid, call] : room_->calls) {
      for (const std::string& candidate : call.peer->poll()) {
        messages.push_back(signalTo(uid, *call.peer, "candidate").set("candidate", candidate));
      }
      if (call.peer->isConnected() == call.wasConnected) continue;
      call.wasConnected = !call.wasConnected;
      messages.push_back(Json::object(
          {{"log", true}, {"message", call.wasConnected ? "Connected" : "Disconnected"}}));
    }
    return messages;
  }

  void sendSpeech() {
    // What is said while muted is taken too, or it would be sent on unmuting.
    while (const auto frame = headset_->record()) {
      // Without calls the microphone is still drained, so that the first one does not open with
      // old speech.
      if (room_->microphoneMuted || room_->calls.empty()) continue;
      const std::string packet = room_->encoder.encode(*frame);
      for (auto& [uid, call] : room_->calls) call.peer->speak(packet);
    }
  }

  Frame mix() {
    // Summed as `int`, since voices together can exceed 16 bits: two samples of 20000 make 40000,
    // which is cut to 32767 below.
    std::array<int, kFrameSamples> sum{};
    for (auto& [uid, call] : room_->calls) {
      // Taken even from a muted member and then thrown away, so that the stream moves on and
      // unmuting does not begin with what was said before.
      const auto frame = call.peer->listen();
      if (!frame || room_->mutedMembers.contains(uid)) continue;
      std::ranges::transform(sum, *frame, sum.begin(), std::plus());
    }
    // When nobody speaks this stays silence, which still fills the speaker's reserve and so lets
    // the loop in `poll` end.
    Frame mixed{};
    std::ranges::transform(sum, mixed.begin(), [](int sample) {
      return static_cast<std::int16_t>(std::clamp<int>(sample, INT16_MIN, INT16_MAX));
    });
    return mixed;
  }

  Device& device_;
  std::shared_ptr<Headset> headset_;
  IceOptions options_;
  Listener listener_;
  std::string uid_;
  // Empty outside a room. The private methods that start, poll and mix calls use it unchecked, so
  // their callers must make sure of it first.
  std::optional<Room> room_;
};

}  // namespace
}  // namespace quibbel::voice

namespace quibbel {

std::shared_ptr<VoicePlugin> makeMeshVoice(Runtime& runtime, Device& device,
                                           std::shared_ptr<voice::Headset> headset,
                                           voice::IceOptions options) {
  return std::make_shared<voice::MeshVoice>(runtime, device, std::move(headset),
                                            std::move(options));
}

}  // namespace quibbel
