/*
 * Sends canned posts to everyone else online and handles answers to the two phrases that ask for a
 * party. `post` notes when a phrase was said, and `answer` accepts only one that is recent enough.
 * An answer makes the two players friends, then tells both whose party to join or why that cannot
 * be. Nobody is moved into a party here.
 */
#include "server/parties/public_chat.h"

#include "server/game/rooms.h"
#include "server/parties/parties.h"
#include "server/social/relations.h"

namespace quibbel::server {
namespace {

// These are the message numbers of the two phrases that can be answered, within the range from 1
// to kPhrases.
constexpr int kInviteMe = 1;
constexpr int kJoinMyParty = 2;
constexpr int kPhrases = 9;
constexpr int kSecondsToAnswer = 10 * 60;

}  // namespace

PublicChat::PublicChat(Context& context, Rooms& rooms, Parties& parties)
    : Actor(context), rooms_(rooms), parties_(parties) {
  route("connector.friendsHandler.pushGlobalMessage", Access::player, &PublicChat::post);
  route("connector.friendsHandler.acceptAndJoinParty", Access::player, &PublicChat::answer);
}

Json PublicChat::post(const Request& request) {
  const Account& poster = context_.accounts.get(request.uid);
  if (!poster.isRegistered() || poster.banned) throw Refusal("may not post");
  context_.outreach.takeForAll(request.client, runtime_.now());
  Json message = publicDetails(poster).set("msgType", "gcm");
  const int msgId = request.body["msgId"].asInt();
  if (request.body["emojiId"] == "emoji1") {
    message.set("emojiId", "emoji1");
  } else if (msgId >= 1 && msgId <= kPhrases) {
    message.set("msgId", msgId);
    // Saying the same phrase again renews its time. An emoji is not noted, so it cannot be
    // answered.
    posted_[{poster.uid, msgId}] = context_.now();
  } else {
    throw Refusal("no such message");
  }
  context_.clients.pushToAllBut(poster.uid, message);
  return Json::object();
}

Json PublicChat::answer(const Request& request) {
  Account& answerer = context_.accounts.edit(request.uid);
  Account& poster = context_.accounts.edit(request.body["f_UID"].asString());
  const bool inviteMe = request.body["inviteMe"].isTrue();
  if (!answerer.isRegistered() || answerer.banned) throw Refusal("may not answer");
  context_.outreach.take(request.client, runtime_.now());
  forgetOldPosts();
  // With `inviteMe` true the poster must have said phrase 1, otherwise phrase 2. Players cannot
  // answer their own posts.
  if (poster.uid == answerer.uid ||
      !posted_.contains({poster.uid, inviteMe ? kInviteMe : kJoinMyParty})) {
    throw Refusal("no such post");
  }
  if (blockStandsBetween(poster, answerer)) throw Refusal("blocked");
  // The friendship stands whatever comes of the party, even if the poster has gone offline.
  befriend(poster, answerer);

  Json outcome = outcomeFor(poster.uid, answerer.uid, inviteMe);
  Json reply = context_.friendEntry(poster);
  // The answerer's reply is filled before the next line adds `inviteMe` and `uid2`, so only the
  // poster receives those two.
  for (const auto& [key, value] : outcome.members()) reply.set(key, value);
  outcome.set("inviteMe", inviteMe).set("uid2", answerer.uid);
  context_.clients.push(poster.uid, Json::object({{"msgType", "af"},
                                                  {"event", context_.friendEntry(answerer)},
                                                  {"extra", outcome}}));
  return reply;
}

void PublicChat::forgetOldPosts() {
  // At a time of 1000 the limit is 400: a post made at 400 can still be answered, one made at 399
  // is dropped.
  const std::int64_t oldest = context_.now() - kSecondsToAnswer;
  std::erase_if(posted_, [oldest](const auto& post) { return post.second < oldest; });
}

Json PublicChat::outcomeFor(const std::string& poster, const std::string& answerer,
                            bool inviteMe) const {
  if (!context_.clients.isOnline(poster)) return Json::object({{"joinParty", "noOn"}});
  if (!rooms_.roomOf(poster).empty()) return Json::object({{"joinParty", "inGa"}});
  // If the poster asked to be invited, the answerer's party is the one to join and the poster is
  // the newcomer; otherwise it is the other way round.
  const std::string party = parties_.currentPartyOf(inviteMe ? answerer : poster);
  const std::string& newcomer = inviteMe ? poster : answerer;
  Json outcome = Json::object({{"joinParty", "join"}});
  // A newcomer alone in a party may still change to another. If the host has no party, the outcome
  // carries no `rid` at all.
  if (parties_.hasCompany(newcomer)) {
    outcome.set("rid", "inOtherParty");
  } else if (!party.empty()) {
    outcome.set("rid", parties_.isFull(party) ? "full" : party);
  }
  return outcome;
}

}  // namespace quibbel::server
