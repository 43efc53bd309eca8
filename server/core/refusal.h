// Thrown to turn a request down: what it has stored is undone, its pushes are dropped, and it is
// answered with `reply`. State in memory is not undone, so check before changing any.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/json.h"

namespace quibbel::server {

class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const std::string& reason)
      : Refusal(reason, Json::object({{"error", reason}})) {}
  Refusal(const std::string& reason, Json answer)
      : std::runtime_error(reason), reply(std::move(answer)) {}

  static Refusal cannotAfford() { return {"cannot afford", "NC"}; }
  /// What the client shows as a failure to try again, and which says nothing of a password.
  static Refusal tryLater() { return Refusal("try again later"); }
  static Refusal wrongKey() { return {"wrong key", Json::object({{"sKMissMatch", true}})}; }

  Json reply;
};

}  // namespace quibbel::server
