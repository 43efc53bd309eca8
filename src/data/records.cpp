/*
 * Turns JSON records of friends, chats and turn-based games into structs and back. Reading a
 * friend or a game fills the typed fields and keeps the source in `received`. Writing one starts
 * from `received` and replaces only the fields whose value differs from what a fresh reading of it
 * gives. Chat lines and the four friend lists have no such source and are written from their
 * fields alone.
 */
#include "data/records.h"

#include <algorithm>

#include "data/replies.h"

namespace quibbel {
namespace {

// `appearanceOf` has to follow the same preference, or a changed avatar would be written under a
// key that the next reading passes over.
std::string shownAvatar(const Json& record) {
  return record["newCurrentAvatar"].asString(record["currentAvatar"].asString());
}

// Items that are not objects are skipped, so the result can be shorter than the list: one record,
// a null and a 3 give one entry. The order is kept.
template <class Record, class Reader>
std::vector<Record> readList(const Json& list, Reader read) {
  std::vector<Record> records;
  for (const Json& item : list.unwrapped().items()) {
    if (item.isObject()) records.push_back(read(item));
  }
  return records;
}

/// The keys that friends and turn-based games have in common.
template <class Record>
Json appearanceOf(const Record& record) {
  // The avatar goes back under the key it was read from. If both keys came, only
  // `newCurrentAvatar` is rewritten and the older one stays as received.
  const bool hasNewAvatar = record.received["newCurrentAvatar"].isString();
  return Json::object({{"nametoview", record.nametoview},
                       {hasNewAvatar ? "newCurrentAvatar" : "currentAvatar", record.currentAvatar},
                       {"picture", record.picture},
                       {"isSubscribed", record.isSubscribed ? 1 : 0}});
}

Json fieldsOf(const FriendEntry& entry) {
  return appearanceOf(entry)
      .set("uid", entry.uid)
      .set("trophies", entry.trophies)
      .set("isInParty", entry.isInParty);
}

// Optional keys are written only when they hold something. `TurnRecord` remembers merely that
// `refUids` was there, so an empty array stands in for its contents.
Json fieldsOf(const TurnRecord& turn) {
  Json fields = Json::object({{"duid", turn.duid}, {"guid", turn.guid}});
  if (!turn.dlink.empty()) fields.set("dlink", turn.dlink);
  if (!turn.guess.empty()) fields.set("guess", turn.guess);
  if (turn.refUids) fields.set("refUids", Json::array());
  return fields;
}

// `turn_details` is compared and written as one value: when one turn differs, the whole list is
// replaced by the form built here.
Json fieldsOf(const TurnGame& game) {
  Json turns = Json::array();
  for (const TurnRecord& turn : game.turn_details) turns.push(fieldsOf(turn));
  return appearanceOf(game)
      .set("game_id", game.game_id)
      .set("player1", game.player1)
      .set("player2", game.player2)
      .set("round", game.round)
      .set("last_modified", game.last_modified)
      .set("resigned", game.resigned)
      .set("showRandom", game.showRandom)
      .set("turn_details", turns);
}

/// The record as it was received, but for the fields that have been changed since.
template <class Record>
Json receivedWithChanges(const Record& record) {
  // An entry built by the client has no received object. It is then compared with an empty record,
  // so values equal to the defaults are left out: a game in round 1 is stored without `round`, and
  // reads back as 1.
  Json result = record.received.isObject() ? record.received : Json::object();
  // Both sides pass through `fieldsOf`, so a different spelling does not count as a change. A
  // received `isInParty` of 1 reads as true on both sides and stays 1, while trophies going from
  // 10 to 12 rewrite that key alone.
  const Json before = fieldsOf(Record::fromJson(result));
  for (const auto& [key, value] : fieldsOf(record).members()) {
    if (value != before[key]) result.set(key, value);
  }
  return result;
}

Json listToJson(const std::vector<FriendEntry>& entries) {
  Json list = Json::array();
  for (const FriendEntry& entry : entries) list.push(entry.toJson());
  return list;
}

}  // namespace

// The designated initializers must keep the order in which the struct declares its fields.
FriendEntry FriendEntry::fromJson(const Json& record) {
  return {.uid = record["uid"].asString(),
          .nametoview = record["nametoview"].asString(),
          .currentAvatar = shownAvatar(record),
          .picture = record["picture"].asString(),
          .isSubscribed = isRaised(record["isSubscribed"]),
          .trophies = record["trophies"].asInt(),
          .isInParty = isRaised(record["isInParty"]),
          .received = record};
}

std::vector<FriendEntry> FriendEntry::listFromJson(const Json& list) {
  return readList<FriendEntry>(list, fromJson);
}

Json FriendEntry::toJson() const { return receivedWithChanges(*this); }

// The pointer leads into `list` and holds only until the list is changed. Of several entries with
// the same id, the first is answered.
const FriendEntry* findFriend(const std::vector<FriendEntry>& list, std::string_view uid) {
  const auto found = std::ranges::find(list, uid, &FriendEntry::uid);
  return found == list.end() ? nullptr : &*found;
}

// Removes every entry with the id, duplicates included.
bool eraseFriend(std::vector<FriendEntry>& list, std::string_view uid) {
  // The id may be a view of an entry that is about to move.
  return std::erase_if(list, [id = std::string(uid)](const auto& it) { return it.uid == id; }) > 0;
}

FriendLists FriendLists::fromJson(const Json& record) {
  return {.friends = FriendEntry::listFromJson(record["friends"]),
          .pending = FriendEntry::listFromJson(record["pending"]),
          .removed = FriendEntry::listFromJson(record["removed"]),
          .blocked = FriendEntry::listFromJson(record["blocked"])};
}

// All four keys are written, an empty list as an empty array.
Json FriendLists::toJson() const {
  return Json::object({{"friends", listToJson(friends)},
                       {"pending", listToJson(pending)},
                       {"removed", listToJson(removed)},
                       {"blocked", listToJson(blocked)}});
}

PrivateChatLine PrivateChatLine::fromJson(const Json& record) {
  return {.friendUid = record["friendUid"].asString(),
          .msg = record["msg"].asString(),
          .uidOfMsgToDisplay = record["uidOfMsgToDisplay"].asString(),
          .gameInvite = isRaised(record["gameInvite"]),
          .reqAccept = isRaised(record["reqAccept"])};
}

Json PrivateChatLine::toJson() const {
  return Json::object({{"friendUid", friendUid},
                       {"msg", msg},
                       {"uidOfMsgToDisplay", uidOfMsgToDisplay},
                       {"gameInvite", gameInvite},
                       {"reqAccept", reqAccept}});
}

// The conversation is chosen by `uidOfMsgToDisplay`, not by the receiver, so lines sent and lines
// received land in the same one. The first line creates it.
void appendChatLine(MsgTable& table, const PrivateChatLine& line) {
  std::vector<PrivateChatLine>& lines = table[line.uidOfMsgToDisplay];
  lines.push_back(line);
  // The size check keeps `end() - kMaxChatLines` from falling before the beginning. With 100 lines
  // kept, the next makes 101 and the oldest one goes.
  if (lines.size() > kMaxChatLines) lines.erase(lines.begin(), lines.end() - kMaxChatLines);
}

std::vector<TurnRecord> TurnRecord::listFromJson(const Json& list) {
  return readList<TurnRecord>(list, [](const Json& record) {
    return TurnRecord{.duid = record["duid"].asString(),
                      .guid = record["guid"].asString(),
                      .dlink = record["dlink"].asString(),
                      .guess = record["guess"].asString(),
                      .refUids = static_cast<bool>(record["refUids"])};
  });
}

// A missing `round` counts as the first. `game_id` stays JSON so that its type survives the way
// back.
TurnGame TurnGame::fromJson(const Json& record) {
  return {.game_id = record["game_id"],
          .player1 = record["player1"].asString(),
          .player2 = record["player2"].asString(),
          .nametoview = record["nametoview"].asString(),
          .currentAvatar = shownAvatar(record),
          .picture = record["picture"].asString(),
          .isSubscribed = isRaised(record["isSubscribed"]),
          .round = record["round"].asInt(1),
          .last_modified = record["last_modified"].asInt64(),
          .resigned = isRaised(record["resigned"]),
          .showRandom = isRaised(record["showRandom"]),
          .turn_details = TurnRecord::listFromJson(record["turn_details"]),
          .received = record};
}

std::vector<TurnGame> TurnGame::listFromJson(const Json& list) {
  return readList<TurnGame>(list, fromJson);
}

Json TurnGame::toJson() const { return receivedWithChanges(*this); }

// An id that belongs to neither player answers `player1`. The reference lives only as long as the
// game.
const std::string& TurnGame::opponentOf(std::string_view uid) const {
  return player1 == uid ? player2 : player1;
}

// Turns without a link are skipped, so positions here need not match those in `turn_details`.
std::vector<std::string> TurnGame::drawingLinks() const {
  std::vector<std::string> links;
  for (const TurnRecord& turn : turn_details) {
    if (!turn.dlink.empty()) links.push_back(turn.dlink);
  }
  return links;
}

// The game already describes the opponent, so only the id has to be picked. `draw`, `x`, `find`
// and `showRandom` keep their defaults for the caller to fill in.
PlayerDetails PlayerDetails::opponentIn(const TurnGame& game, std::string_view uid) {
  return {.uid = game.opponentOf(uid),
          .nametoview = game.nametoview,
          .currentAvatar = game.currentAvatar,
          .picture = game.picture,
          .isSubscribed = game.isSubscribed,
          .turnsCount = game.round,
          .time = game.last_modified};
}

}  // namespace quibbel
