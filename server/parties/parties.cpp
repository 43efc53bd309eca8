/*
 * Keeps the parties in one map by id and moves players in and out of them, on request or when a
 * room or connection signals a change. Entering goes through `admit` and leaving through `remove`,
 * which drops a party with its last member. A party's `room` is set while it plays and cleared
 * when the game ends. From then on its members count as absent, each with a running timer, until
 * they join again or the timer removes them. Lookups go by player id and scan the parties, which
 * works because a player is in one party at most.
 */
#include "server/parties/parties.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "server/core/secrets.h"
#include "server/game/rooms.h"
#include "server/game/table.h"
#include "server/social/relations.h"

namespace quibbel::server {
namespace {

/// Long enough for the rewards, an offer and two ads.
constexpr double kReturnTime = 5 * 60'000;
/// Clients stop typing at 200 characters, but one paste can go beyond that.
constexpr int kLongestMessage = 500;

}  // namespace

// The pointer goes into the vector, so it is good only until a member is added or erased.
Parties::Member* Parties::Party::find(const std::string& uid) {
  const auto found = std::ranges::find(members, uid, &Member::uid);
  return found == members.end() ? nullptr : &*found;
}

std::vector<std::string> Parties::Party::present() const {
  std::vector<std::string> uids;
  for (const Member& member : members) {
    if (!member.absence) uids.push_back(member.uid);
  }
  return uids;
}

Parties::Parties(Context& context, Rooms& rooms) : Actor(context), rooms_(rooms) {
  route("connector.roomHandler.createParty", Access::player, &Parties::create);
  route("connector.roomHandler.joinParty", Access::player, &Parties::join);
  route("connector.roomHandler.leaveParty", Access::player, &Parties::quit);
  // Both routes seat the party's present members. They differ in `open`: without it at least two
  // players are needed and the party lasts through the game, with it one is enough and the party
  // ends.
  route("connector.roomHandler.startPartyGame", Access::player,
        [this](const Request& request) { return startGame(request, false); });
  route("connector.roomHandler.migrateToNormal", Access::player,
        [this](const Request& request) { return startGame(request, true); });
  route("connector.friendsHandler.partyMessage", Access::player, &Parties::relayMessage);
  listen(rooms.left, &Parties::onLeftRoom);
  listen(rooms.ended, &Parties::onGameEnded);
  listen(rooms.dissolved, &Parties::onRoomDissolved);
  listen(context_.clients.released, &Parties::onReleased);
  listen(context_.clients.disconnected, &Parties::onDisconnected);
  listen(context_.describing,
         [this](const std::string& uid, Json& entry) { entry.set("isInParty", hasCompany(uid)); });
}

// The empty result is also a harmless key for a later lookup, as every party's id begins with
// "party".
std::string Parties::partyOf(const std::string& uid) const {
  for (const auto& [id, party] : parties_) {
    if (std::ranges::count(party.members, uid, &Member::uid) > 0) return id;
  }
  return "";
}

std::vector<std::string> Parties::membersOf(const std::string& rid) const {
  std::vector<std::string> uids;
  if (const auto found = parties_.find(rid); found != parties_.end()) {
    for (const Member& member : found->second.members) uids.push_back(member.uid);
  }
  return uids;
}

// Members who are expected back count too, so nobody can take their places while their timers run.
bool Parties::isFull(const std::string& rid) const { return membersOf(rid).size() >= kSeats; }

std::string Parties::currentPartyOf(const std::string& uid) const {
  const auto found = parties_.find(partyOf(uid));
  return found != parties_.end() && isListed(found->second.present(), uid) ? found->first : "";
}

bool Parties::hasCompany(const std::string& uid) const {
  const auto found = parties_.find(currentPartyOf(uid));
  return found != parties_.end() && found->second.present().size() > 1;
}

Json Parties::create(const Request& request) {
  checkMayEnter(request.uid);
  // Two invitations sent in a hurry must lead to the same party.
  Party* party = find(request.uid);
  // A player alone in a party gets that same party again. One who has company gets a new party,
  // and `enterOn` takes the player out of the old one.
  if (party == nullptr || party->members.size() > 1) {
    // Knowing the id is what lets a player in, so it must not be guessable.
    const std::string id = "party" + randomToken();
    // Map entries stay where they are when others come or go, so this pointer outlasts the removal
    // of the player's old party in `admit`.
    party = &(parties_[id] = {.id = id});
  }
  enterOn(request, *party);
  return rosterOf(*party);
}

Json Parties::join(const Request& request) {
  checkMayEnter(request.uid);
  const auto found = parties_.find(request.body["rid"].asString());
  if (found == parties_.end()) throw Refusal("no such party");
  Party& party = found->second;
  if (!party.room.empty()) throw Refusal("the party is playing");
  // Someone who is already a member, such as one coming back after a game, takes no new place and
  // may enter a full party.
  if (party.find(request.uid) == nullptr && isFull(party.id)) throw Refusal("the party is full");
  enterOn(request, party);
  return rosterOf(party);
}

Json Parties::quit(const Request& request) {
  const Party* party = find(request.uid);
  const bool wasInParty = party != nullptr;
  const std::string room = rooms_.roomOf(request.uid);
  // The party's own lobby or game goes with it, and so does one that this connection shows; a room
  // of strangers shown only on another connection of the account stays there.
  const bool leavesRoom = room.empty() || (party != nullptr && party->room == room) ||
                          rooms_.isShownOn(request.uid, request.client.id);
  // This can destroy the party, so whatever depends on `party` or its room is worked out above. A
  // signal from the room about this player then finds no membership left to end.
  remove(request.uid);
  if (leavesRoom) rooms_.leaveOn(request);
  // A lobby or a game tells the account's other connections itself.
  if (wasInParty && room.empty()) leftOn(request);
  return Json::object();
}

Json Parties::startGame(const Request& request, bool open) {
  Party* party = find(request.uid);
  if (party == nullptr || party->find(request.uid)->absence) throw Refusal("not in a party");
  if (!party->room.empty()) throw Refusal("the party is playing");
  // Members still on their way back from the last game are not seated, and do not count towards
  // the two players needed.
  const std::vector<std::string> players = party->present();
  if (!open && players.size() < 2) throw Refusal("too few players");
  party->room = rooms_.seatTogether(players, open);
  // After an open start the party no longer exists, so its members have none to come back to when
  // the game ends.
  if (open) disband(*party);
  return Json::object();
}

Json Parties::relayMessage(const Request& request) {
  const Party* party = find(request.uid);
  if (party == nullptr) throw Refusal("not in a party");
  const std::string text = sub(validUtf8(request.body["msg"].asString()), 1, kLongestMessage);
  if (text.empty()) throw Refusal("no message");
  context_.outreach.take(request.client, runtime_.now());
  const Account& sender = context_.accounts.get(request.uid);
  const Json message = Json::object({{"msgType", "pm"},
                                     {"msg", text},
                                     {"leftOrJoined", request.body["leftOrJoined"].isTrue()},
                                     {"uid", sender.uid},
                                     {"fromUserName", sender.name},
                                     {"fA", sender.currentAvatar},
                                     {"friendAvatar", sender.currentAvatar},
                                     {"friendsUid", Json::arrayOf(party->present())}});
  // The sender gets the message back as well. A member who is expected back may write, but
  // receives nothing until it has entered again.
  for (const std::string& uid : party->present()) {
    const bool isBlocked = isListed(context_.accounts.get(uid).blocked, sender.uid);
    if (!isBlocked) context_.clients.push(uid, message);
  }
  return Json::object();
}

void Parties::onLeftRoom(const std::string& room, const std::string& uid) {
  // Leaving the room of a running party game means leaving the party. Once the game has ended
  // `room` is empty, so going out of the old room no longer costs the membership.
  if (const Party* party = find(uid); party != nullptr && party->room == room) remove(uid);
}

/// Every client forgets its party after a game, and joins it again when the rewards are over.
void Parties::onGameEnded(const std::string& room) {
  Party* party = playingIn(room);
  if (party == nullptr) return;
  party->room.clear();
  for (Member& member : party->members) {
    // A member still missing from an earlier game keeps its first timer. The callback holds a copy
    // of the id, since the Member may have moved or gone by the time it runs.
    if (!member.absence)
      member.absence = after(kReturnTime, [this, uid = member.uid] { remove(uid); });
  }
}

void Parties::onRoomDissolved(const std::string& room) {
  if (const Party* party = playingIn(room)) disband(*party);
}

/// In a room it is the seat that decides, and on the way back an ad may have cut the connection.
void Parties::onDisconnected(const std::string& uid) {
  Party* party = find(uid);
  if (party != nullptr && party->room.empty() && !party->find(uid)->absence) remove(uid);
}

/// A window idle at the menu does not show the party, so it does not keep the member in it.
void Parties::onReleased(const std::string& uid, ConnectionId id) {
  Party* party = find(uid);
  if (party == nullptr) return;
  Member& member = *party->find(uid);
  // The erase comes first so that the connection is forgotten even during a game or an absence,
  // when the member stays. A connection that never entered the party erases nothing and so removes
  // nobody.
  if (member.shownOn.erase(id) == 1 && member.shownOn.empty() && party->room.empty() &&
      !member.absence) {
    remove(uid);
  }
}

void Parties::checkMayEnter(const std::string& uid) {
  const Account& account = context_.accounts.get(uid);
  if (!account.isRegistered()) throw Refusal("not registered");
  if (account.banned) throw Refusal("banned");
  if (!rooms_.roomOf(uid).empty()) throw Refusal("in a game");
}

void Parties::enterOn(const Request& request, Party& party) {
  // Read before `admit`, which takes the player out of the old party and so would hide that there
  // was one.
  const std::string before = partyOf(request.uid);
  admit(party, request.uid);
  party.find(request.uid)->shownOn.insert(request.client.id);
  if (!before.empty() && before != party.id) leftOn(request);
}

/// The account's other connections may show the party that it has left on this one, and would
/// otherwise go on speaking in it: "al" empties theirs.
void Parties::leftOn(const Request& request) {
  context_.clients.pushToOthers(request.uid, request.client.id, Json::object({{"al", true}}));
}

void Parties::admit(Party& party, const std::string& uid) {
  Member* member = party.find(uid);
  if (member == nullptr) {
    // The old party must be left before the new entry is made: `remove` looks the party up by
    // player, and with two entries it could take the wrong one.
    remove(uid);
    // A new member gets a number not given before, starting from 1, while one who comes back keeps
    // the old number.
    member = &party.members.emplace_back(Member{.uid = uid, .voiceId = ++lastVoiceId_});
  }
  // Stopping the timer is what makes a returning member present again. Without it the member would
  // still be removed when the time ran out.
  member->absence.cancel();
  for (const std::string& other : party.present()) {
    if (other != uid) context_.clients.push(other, entryOf(party, *member), kOnActorJoin);
  }
}

void Parties::remove(const std::string& uid) {
  Party* party = find(uid);
  if (party == nullptr) return;
  party->find(uid)->absence.cancel();
  // Erased before the others are told, so that the leaver is not among those who get the pushes.
  std::erase_if(party->members, [&](const Member& member) { return member.uid == uid; });
  for (const std::string& other : party->present()) {
    context_.clients.push(other, Json::object({{"k", uid}}));
    // A room announces its own leavers.
    if (party->room.empty())
      context_.clients.push(other, Json::object({{"uid", uid}}), kOnActorLeave);
  }
  // By now the player is out of the list, so a listener that asks for the player's party gets
  // none. It must come before `disband`, which destroys the party whose id it passes.
  left.emit(party->id, uid);
  if (party->members.empty()) disband(*party);
}

void Parties::disband(const Party& party) {
  // Taking the node out of the map keeps the party alive to the end of this method, while
  // listeners to `left` already find no party under its id. Members are sent no push here.
  auto node = parties_.extract(party.id);
  for (Member& member : node.mapped().members) {
    member.absence.cancel();
    left.emit(node.key(), member.uid);
  }
}

Parties::Party* Parties::find(const std::string& uid) {
  const auto found = parties_.find(partyOf(uid));
  return found == parties_.end() ? nullptr : &found->second;
}

// The id must not be empty, because every party that is not playing has an empty `room` and would
// match.
Parties::Party* Parties::playingIn(const std::string& room) {
  for (auto& [id, party] : parties_) {
    if (party.room == room) return &party;
  }
  return nullptr;
}

Json Parties::entryOf(const Party& party, const Member& member) {
  const Account& account = context_.accounts.get(member.uid);
  return Json::object({{"uid", member.uid},
                       {"id", member.voiceId},
                       {"rid", party.id},
                       {"name", account.name},
                       {"details", publicDetails(account)}});
}

// Callers admit the player first, so the roster includes the one who asked for it.
Json Parties::rosterOf(const Party& party) {
  Json roster = Json::array();
  for (const Member& member : party.members) {
    if (!member.absence) roster.push(entryOf(party, member));
  }
  return roster;
}

}  // namespace quibbel::server
