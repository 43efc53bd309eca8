// Hands out the ids that tie a response to the callback of its request.
#pragma once

#include <cstdint>
#include <map>

#include "net/listener_set.h"

namespace quibbel::net {

class CallbackHandler {
 public:
  /// Ids start again after this one, so that each is a single byte that a text frame can carry.
  static constexpr std::uint32_t kLastId = 126;

  /// Takes the next id, and drops any callback that still waited under it.
  std::uint32_t register_(ReplyCallback callback);
  /// Empty when none waits under the id.
  ReplyCallback getCallback(std::uint32_t id) const;
  void unregister(std::uint32_t id) { callbacks_.erase(id); }
  /// Calls and forgets the callback that waits under the id, if there is one.
  void callback(std::uint32_t id, const Json& data);

 private:
  std::uint32_t count_ = 0;
  std::map<std::uint32_t, ReplyCallback> callbacks_;
};

}  // namespace quibbel::net
