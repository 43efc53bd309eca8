// Forgotten passwords. No mail is sent: the message is written to mail/ in the data folder. Once
// its link has been opened, the next login from the device that asked sets the new password.
#pragma once

#include <optional>
#include <string>

#include "server/core/actor.h"

namespace quibbel::server {

class Recovery : public Actor {
 public:
  explicit Recovery(Context& context);

  /// Whether `asker` may now set the password of `uid`, which it may only once.
  bool redeem(const std::string& uid, const std::string& asker);

 private:
  Json sendMail(const Request& request);
  std::optional<HttpReply> openLink(const std::string& token);
};

}  // namespace quibbel::server
