/*
 * Turns the server's party JSON into plain records, with a fallback for fields that may come under
 * another key or not at all.
 */
#include "screens/social/party/party_records.h"

#include "data/records.h"

namespace quibbel {

partyMember partyMember::fromJson(const Json& entry) {
  const Json& details = entry["details"];
  const FriendEntry player = FriendEntry::fromJson(details);
  const std::string uid = entry["uid"].asString();
  // `rid` stays a `Json`, so callers can test whether a room was sent. The name falls back from
  // `nametoview` to the entry's `name` and then to the uid.
  return {.uid = uid,
          .id = entry["id"].asString(),
          .rid = entry["rid"],
          .name = details["nametoview"].asString(entry["name"].asString(uid)),
          .currentAvatar = player.currentAvatar,
          .picture = player.picture,
          .currentTitle = details["currentTitle"].asString(),
          .isSubscribed = player.isSubscribed,
          .trophies = player.trophies,
          .coins = details["coins"].asInt(),
          .level = details["level"].asInt()};
}

partyChatMessage partyChatMessage::fromJson(const Json& push) {
  const std::string uid = push["uid"].asString();
  // The avatar may come as `fA` or as `friendAvatar`, the key under which
  // `partyClass::sendMessage` sends it.
  return {.uid = uid,
          .fromUserName = push["fromUserName"].asString(uid),
          .fA = push["fA"].asString(push["friendAvatar"].asString()),
          .msg = push["msg"].asString(),
          .leftOrJoined = push["leftOrJoined"].isTrue()};
}

}  // namespace quibbel
