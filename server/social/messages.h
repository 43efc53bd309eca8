// Messages from one player to another: chat lines and notices between friends, friend requests and
// their acceptance. Lines for a player who is away wait for their next start-up fetch.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

/// Another area takes a kind of its own by adding this route with a condition on `msgType`.
inline constexpr const char* kUserMessageRoute = "connector.friendsHandler.msgDifferentiator";

/// The push for a user message: its kind, text and addressee, with the true sender's id and name.
Json userMessagePush(const Request& request, const Account& sender);

class Messages : public Actor {
 public:
  explicit Messages(Context& context);

 private:
  Json relay(const Request& request);
  void sendRequest(const Account& sender, const Account& receiver, Json push);
  void sendLine(const Account& sender, const Account& receiver, const Json& push);
  void keepLine(const Account& sender, const Account& receiver, const std::string& text);
  void deliverWaiting(const Request& request, Json& reply);
};

}  // namespace quibbel::server
