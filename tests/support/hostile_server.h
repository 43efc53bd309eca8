// Stands between the server and the clients and spoils what passes: fields go missing, change their
// type or grow huge, and messages come twice or late.
#pragma once

#include <map>
#include <string>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "tests/support/world.h"

namespace quibbel::test {

class HostileServer {
 public:
  /// Spoils about `share` of the messages for as long as it lives.
  HostileServer(World& world, std::uint64_t seed, double share);
  HostileServer(const HostileServer&) = delete;
  HostileServer& operator=(const HostileServer&) = delete;
  ~HostileServer();

 private:
  bool pass(Player& receiver, std::string& package);
  void spoilBody(std::string& package);
  Json spoiled(const Json& value);
  Json oddValue();

  World& world_;
  Random random_;
  double share_;
  /// For each player, earlier packages that may be sent once more.
  std::map<const Player*, std::vector<std::string>> history_;
};

}  // namespace quibbel::test
