// Finding players, answering their requests, and parting from them.
#pragma once

#include "server/core/actor.h"
#include "server/core/limits.h"

namespace quibbel::server {

struct Library;

class Friends : public Actor {
 public:
  Friends(Context& context, const Library& library);

 private:
  Json search(const Request& request);
  Json suggest(const Request& request);
  Json accept(const Request& request);
  Json decline(const Request& request);
  Json unfriend(const Request& request);
  Json block(const Request& request);
  Json unblock(const Request& request);

  /// The player whom the request is about.
  Account& otherOf(const Request& request);
  void part(Account& account, Account& other);
  /// The entries of the first few of these players whom `account` may meet.
  Json entriesFor(const Account& account, const std::vector<std::string>& uids);

  const Library& library_;
  PeerLimit searches_;
};

}  // namespace quibbel::server
