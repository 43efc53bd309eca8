// Forgotten passwords. No mail is sent: the message is written to mail/ in the data folder. Its
// link leads to a page of the server's, on which whoever holds the link chooses the new password.
#pragma once

#include <optional>
#include <string>

#include "server/core/actor.h"
#include "server/core/limits.h"

namespace quibbel::server {

class Logins;

class Recovery : public Actor {
 public:
  Recovery(Context& context, Logins& logins);

 private:
  Json sendMail(const Request& request);
  std::optional<HttpReply> openLink(const std::string& token);
  std::optional<HttpReply> setPassword(const FormPost& post);
  HttpReply finishSetting(const std::string& token, const Json& sealed);
  /// The account whose password the link may still change.
  std::optional<std::string> holderOf(const std::string& token);

  Logins& logins_;
  RateLimit byAccount_;
  PeerLimit byPeer_;
};

}  // namespace quibbel::server
