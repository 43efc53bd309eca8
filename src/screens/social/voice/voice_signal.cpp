#include "screens/social/voice/voice_signal.h"

namespace quibbel::voiceSignal {
namespace {

/// A response may hold further responses, but not without end.
constexpr int kMaxDepth = 4;

enum SignalPlace { kForm, kSender, kUid, kOf, kPeerId, kName, kType, kSignal, kSdp };
enum CandidatePlace { kLabel = kSdp, kId, kCandidate };
enum ResponsePlace { kIsInitiator = kSdp, kClientId, kOtherUser, kRoomId, kMessages };

bool isText(const Json& value) { return value.isString() || value.isNumber(); }

Json decodeAt(const Json& array, int depth);

Json decodeSignal(const Json& array) {
  if (array.size() <= kSignal || !isText(array.at(kSender))) return {};
  Json signal = Json::object({{"senderId", array.at(kSender)},
                              {"uid", array.at(kUid)},
                              {"of", array.at(kOf)},
                              {"peerId", array.at(kPeerId)},
                              {"name", "webrtc"},
                              {"signal", array.at(kSignal)}});
  const std::string code = array.at(kType).asString();
  if (code == "o" || code == "a") {
    if (!isText(array.at(kSdp))) return {};
    signal.set("type", code == "o" ? "offer" : "answer").set("sdp", array.at(kSdp));
  } else if (code == "c") {
    if (!isText(array.at(kCandidate))) return {};
    signal.set("type", "candidate").set("label", array.at(kLabel)).set("id", array.at(kId));
    signal.set("candidate", array.at(kCandidate));
  }
  return signal;
}

Json decodeResponse(const Json& array, int depth) {
  if (!isText(array.at(kOtherUser)) || !isText(array.at(kRoomId))) return {};
  const Json& isInitiator = array.at(kIsInitiator);
  Json params = Json::object({{"is_initiator", isInitiator},
                              {"client_id", array.at(kClientId)},
                              {"peerId", array.at(kPeerId)},
                              {isInitiator ? "otherUser" : "initiatorId", array.at(kOtherUser)},
                              {"room_id", array.at(kRoomId)}});
  if (array.at(kMessages).isArray()) {
    Json messages = Json::array();
    for (const Json& message : array.at(kMessages).items()) {
      if (const Json record = decodeAt(message, depth + 1)) messages.push(record.dump());
    }
    params.set("messages", std::move(messages));
  }
  return Json::object({{"result", "SUCCESS"}, {"params", std::move(params)}});
}

Json decodeAt(const Json& array, int depth) {
  if (!array.isArray() || depth >= kMaxDepth) return {};
  const bool isResponse = array.at(kForm).isTrue() || array.at(kForm) == Json("r");
  return isResponse ? decodeResponse(array, depth) : decodeSignal(array);
}

}  // namespace

Json encode(const Json& message) {
  const auto field = [&](std::string_view key, const char* placeholder) {
    return message[key] ? message[key] : Json(placeholder);
  };
  const std::string type = message["type"].asString();
  const bool isDescription = type == "offer" || type == "answer";
  const bool isCandidate = type == "candidate";
  Json array =
      Json::array({"a", field("sender", "s"), field("uid", "u"), field("of", "f"),
                   field("peerId", "p"), field("name", "n"),
                   isDescription || isCandidate ? type.substr(0, 1) : "n", field("signal", "n")});
  if (isDescription) array.push(field("sdp", "sdp"));
  if (isCandidate) {
    array.push(field("label", "audio")).push(field("id", "0")).push(field("candidate", "c"));
  }
  return array;
}

Json decode(const Json& array) { return decodeAt(array, 0); }

}  // namespace quibbel::voiceSignal
