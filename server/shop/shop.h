// Grants what is bought in the shop. Replies carry totals and whole lists.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

class Shop : public Actor {
 public:
  explicit Shop(Context& context);

 private:
  /// `grant` changes the account and answers what it now holds, which is sent as `replyKey`.
  void sell(const std::string& name, const std::string& replyKey,
            std::function<Json(Account&, const Json& body)> grant);
  void sellPacks(const std::string& name, const std::string& bodyKey, const std::string& replyKey,
                 int Account::*stock);
};

}  // namespace quibbel::server
