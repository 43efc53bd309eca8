/*
 * Tracks in memory which party's voice room each player is in, and uses that to decide who may
 * signal whom. Joining pairs the newcomer with each member already there, through two responses
 * that share a call number. After that, relay passes signals between members of the same room.
 * Hanging up, leaving the party, disconnecting and joining again all go through remove, which says
 * goodbye to those who stay.
 */
#include "server/voice/voice_rooms.h"

#include "server/parties/parties.h"

namespace quibbel::server {
namespace {

constexpr std::size_t kShortestSignal = 8;
constexpr std::size_t kLongestSignal = 11;
constexpr std::size_t kMaxSignalBytes = 8192;
/// Joining a full room takes an offer or an answer and a few dozen candidates for each of the other
/// members; after that a call sends little.
constexpr double kSignalBurst = 200;
constexpr double kSignalsPerSecond = 10;

// Positions in the signal array, which the arrays built in remove and respond follow too.
enum SignalPlace { kForm, kSender, kUid, kAddressee };

}  // namespace

VoiceRooms::VoiceRooms(Context& context, Parties& parties)
    : Actor(context), parties_(parties), signals_(kSignalBurst, kSignalsPerSecond) {
  route("connector.roomHandler.connect", Access::player, &VoiceRooms::connect);
  route("connector.roomHandler.hangUp", Access::player, &VoiceRooms::hangUp);
  // Both routes share one handler, and so the same checks and the same allowance.
  route("connector.roomHandler.addMessage", Access::player, &VoiceRooms::relay);
  route("connector.roomHandler.pushMessage", Access::player, &VoiceRooms::relay);
  listen(parties.left,
         [this](const std::string& /*party*/, const std::string& uid) { remove(uid); });
  listen(context.clients.disconnected, &VoiceRooms::remove);
}

Json VoiceRooms::connect(const Request& request) {
  const std::string room = parties_.partyOf(request.uid);
  // The test for an empty room keeps out a player without a party who sends an empty room name.
  if (room.empty() || room != request.body["room"].asString()) throw Refusal("not in that party");
  // On a second join this ends the old calls first, and keeps the player out of their own list of
  // others.
  remove(request.uid);
  const std::vector<std::string> others = membersOf(room);
  // Must precede the responses, since respond looks up the room of whomever it writes to and would
  // throw for a player not yet entered.
  roomOf_[request.uid] = room;
  // A client takes one response in three seconds, so those who get only one make the calls.
  for (const std::string& other : others) {
    ++lastCall_;
    respond(other, request.uid, true);
    respond(request.uid, other, false);
  }
  return Json::object();
}

Json VoiceRooms::hangUp(const Request& request) {
  remove(request.uid);
  return Json::object();
}

Json VoiceRooms::relay(const Request& request) {
  Json signal = request.body["d"];
  const std::size_t length = signal.items().size();
  if (length < kShortestSignal || length > kLongestSignal ||
      signal.dump().size() > kMaxSignalBytes) {
    throw Refusal("not a signal");
  }
  const auto from = roomOf_.find(request.uid);
  // Reading this place relies on the length check above.
  const auto to = roomOf_.find(signal.at(kAddressee).asString());
  if (from == roomOf_.end() || to == roomOf_.end() || from == to || from->second != to->second) {
    throw Refusal("not in the same voice room");
  }
  // Spending comes after every check, so a refused signal costs nothing.
  if (!signals_.hasLeft(request.uid, runtime_.now())) throw Refusal("too many signals");
  signals_.spend(request.uid, runtime_.now());
  // Nobody can speak as another member, or pass a signal off as the server's response.
  Json::Array& places = signal.editItems();
  places[kForm] = "a";
  places[kSender] = places[kUid] = request.uid;
  send(to->first, std::move(signal));
  return Json::object();
}

void VoiceRooms::remove(const std::string& uid) {
  // Taking the entry out first keeps the leaver from getting their own goodbye. A player in no
  // room is ignored, so hanging up and then disconnecting sends it once.
  const auto leaver = roomOf_.extract(uid);
  if (!leaver) return;
  for (const std::string& other : membersOf(leaver.mapped())) {
    send(other, Json::array({"a", uid, uid, other, "p", "webrtc", "n", "bye"}));
  }
}

std::vector<std::string> VoiceRooms::membersOf(const std::string& room) const {
  std::vector<std::string> members;
  for (const auto& [uid, theirs] : roomOf_) {
    if (theirs == room) members.push_back(uid);
  }
  return members;
}

void VoiceRooms::respond(const std::string& uid, const std::string& other, bool isInitiator) {
  send(uid, Json::array({"r", other, other, uid, lastCall_, "webrtc", "n", "n", isInitiator, uid,
                         other, roomOf_.at(uid)}));
}

void VoiceRooms::send(const std::string& uid, Json data) {
  context_.clients.push(uid,
                        Json::object({{"webrtc", true}, {"to", uid}, {"data", std::move(data)}}));
}

}  // namespace quibbel::server
