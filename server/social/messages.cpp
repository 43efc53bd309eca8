/*
 * Passes messages on by pushing them to the players' clients, and stores chat lines for a receiver
 * who is offline. `relay` builds one push from the request and branches on its kind: "fr" goes to
 * `sendRequest`, while "af", "m" and "sm" are refused unless the two are friends. `keepLine`
 * writes to `waiting_lines`, which `deliverWaiting` reads and empties when the receiver starts up.
 */
#include "server/social/messages.h"

#include "engine/base/strings.h"
#include "server/social/relations.h"

namespace quibbel::server {
namespace {

constexpr int kLongestMessage = 1000;
/// A client keeps no more of one conversation.
constexpr int kMostWaiting = 100;

}  // namespace

Json userMessagePush(const Request& request, const Account& sender) {
  const Json& body = request.body;
  return Json::object({{"msgType", body["msgType"].asString()},
                       {"msg", sub(validUtf8(body["msg"].asString()), 1, kLongestMessage)},
                       {"friendUid", body["friendUid"].asString()},
                       {"uid", sender.uid},
                       {"fromUserName", sender.name}});
}

Messages::Messages(Context& context) : Actor(context) {
  context_.database.define(R"(
      CREATE TABLE IF NOT EXISTS waiting_lines (
        id INTEGER PRIMARY KEY, receiver TEXT NOT NULL, sender TEXT NOT NULL, text TEXT NOT NULL);
      CREATE INDEX IF NOT EXISTS waiting_lines_by_receiver ON waiting_lines (receiver, sender))");
  route(kUserMessageRoute, Access::player, &Messages::relay);
  listen(context_.startingUp, &Messages::deliverWaiting);
}

Json Messages::relay(const Request& request) {
  context_.outreach.take(request.client, runtime_.now());
  const Account& sender = context_.accounts.get(request.uid);
  const Account& receiver = context_.accounts.get(request.body["friendUid"].asString());
  Json push = userMessagePush(request, sender);
  const std::string kind = push["msgType"].asString();

  // A request is the one kind that strangers may send, so it is handled before the check for
  // friendship.
  if (kind == "fr") {
    sendRequest(sender, receiver, std::move(push));
  } else if (!areFriends(sender, receiver)) {
    throw Refusal("not a friend");
  } else if (kind == "af") {
    // The acceptance has to be stored before this notice is sent: until `befriend` has put the two
    // on each other's lists, the check above refuses it.
    context_.clients.push(receiver.uid, push.set("event", context_.friendEntry(sender)));
  } else if (kind == "m") {
    // This throws on an empty text, so no empty line gets as far as `keepLine`.
    sendLine(sender, receiver, push);
    if (!context_.clients.isOnline(receiver.uid))
      keepLine(sender, receiver, push["msg"].asString());
  } else if (kind == "sm") {
    // A notice does not wait: only texts can, and it would arrive as a line of chat.
    push.set("gameInvite", request.body["gameInvite"].isTrue());
    sendLine(sender, receiver, push.set("reqAccept", request.body["reqAccept"].isTrue()));
  } else {
    throw Refusal("unknown kind of message");
  }
  return Json::object({{"sent", true}});
}

void Messages::sendRequest(const Account& sender, const Account& receiver, Json push) {
  if (!sender.isRegistered() || !receiver.isRegistered() || sender.uid == receiver.uid) {
    throw Refusal("cannot be friends");
  }
  // A blocked player's request seems to have been sent, so that the block is not given away.
  if (blockStandsBetween(sender, receiver) || areFriends(sender, receiver)) return;
  // A repeated request finds the sender listed already and pushes nothing, yet `relay` still
  // answers that it was sent.
  if (!addToList(context_.accounts.edit(receiver.uid).pending, sender.uid)) return;
  context_.clients.push(receiver.uid, push.set("event", context_.friendEntry(sender)));
}

void Messages::sendLine(const Account& sender, const Account& receiver, const Json& push) {
  if (push["msg"].asString().empty()) throw Refusal("nothing to say");
  context_.clients.push(receiver.uid, push);
  // The sender gets the same push, so its `uid`, not its arrival, tells who wrote the line.
  context_.clients.push(sender.uid, push);
}

void Messages::keepLine(const Account& sender, const Account& receiver, const std::string& text) {
  context_.database.execute("INSERT INTO waiting_lines (receiver, sender, text) VALUES (?, ?, ?)",
                            {receiver.uid, sender.uid, text});
  // Counted from the newest, the first `kMostWaiting` lines of this pair are skipped and the rest
  // deleted, so the 101st line pushes out the oldest. SQLite takes an OFFSET only after a LIMIT,
  // and -1 means no limit.
  context_.database.execute(
      "DELETE FROM waiting_lines WHERE id IN (SELECT id FROM waiting_lines "
      "WHERE receiver = ? AND sender = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {receiver.uid, sender.uid, kMostWaiting});
}

/// Lines from those who are friends no longer are dropped: there is no chat to read them in.
void Messages::deliverWaiting(const Request& request, Json& reply) {
  const Account& account = context_.accounts.get(request.uid);
  Json bySender;
  for (const Json& line : context_.database.rows(
           "SELECT sender, text FROM waiting_lines WHERE receiver = ? ORDER BY id",
           {request.uid})) {
    const std::string sender = line["sender"].asString();
    // The rows come in the order of their ids, so each friend's texts form one list, oldest first,
    // under that friend's id.
    if (isListed(account.friends, sender)) bySender.edit(sender).push(line["text"]);
  }
  // This also removes the lines that were skipped above, so they do not turn up if the two become
  // friends again.
  context_.database.execute("DELETE FROM waiting_lines WHERE receiver = ?", {request.uid});
  // The lists are dumped to a string, so the client finds JSON text inside the JSON reply. Without
  // any line to deliver, the reply gets no `chat`.
  if (bySender) reply.set("chat", Json::object({{"chat", bySender.dump()}}));
}

}  // namespace quibbel::server
