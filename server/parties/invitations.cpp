/*
 * Passes a message of type "pi" from one friend to another, either as an invitation to the
 * sender's current party or as a notice that the sender is busy.
 */
#include "server/parties/invitations.h"

#include "server/parties/parties.h"
#include "server/social/messages.h"
#include "server/social/relations.h"

namespace quibbel::server {
namespace {

constexpr const char* kBusy = " already in Game";

}  // namespace

Invitations::Invitations(Context& context, Parties& parties) : Actor(context), parties_(parties) {
  route(kUserMessageRoute, Access::player, &Invitations::relay,
        [](const Request& request) { return request.body["msgType"] == "pi"; });
}

Json Invitations::relay(const Request& request) {
  context_.outreach.take(request.client, runtime_.now());
  const Account& sender = context_.accounts.get(request.uid);
  const Account& receiver = context_.accounts.get(request.body["friendUid"].asString());
  if (!areFriends(sender, receiver)) throw Refusal("not a friend");
  Json push = userMessagePush(request, sender);
  // The ending alone tells a busy notice from an invitation. Its text is then rebuilt from the
  // account's name, so nothing else that the client wrote there is passed on.
  if (push["msg"].asString().ends_with(kBusy)) {
    push.set("msg", sender.name + kBusy);
  } else {
    const std::string party = parties_.currentPartyOf(sender.uid);
    // The party id lets its holder in, so a sender may only pass on that of the party it is in
    // now.
    if (party.empty() || request.body["rid"] != party) throw Refusal("not in that party");
    push.set("rid", party);
  }
  context_.clients.push(receiver.uid, push);
  return Json::object({{"sent", true}});
}

}  // namespace quibbel::server
