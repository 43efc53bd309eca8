// Carries the protocol client's events and the server's pushes by name, to one listener for each.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/json.h"

namespace quibbel::net {

/// The names of the events. A push is raised under its route.
namespace ON {
inline constexpr const char* CONNECT = "onc";
inline constexpr const char* DISCONNECT = "odis";
inline constexpr const char* ERROR = "err";
inline constexpr const char* PRIVATE_CONNECT = "prv_cn";
inline constexpr const char* PRIVATE_ERROR = "prv_er";
inline constexpr const char* CHAT = "onChat";
inline constexpr const char* ACTOR_JOIN = "onActorJoin";
inline constexpr const char* ACTORS_JOIN = "onActorsJoin";
inline constexpr const char* ACTOR_LEAVE = "onActorLeave";
}  // namespace ON

struct Event {
  std::string name;
  Json data;
};

class EventEmitter {
 public:
  using Listener = std::function<void(const Event&)>;

  /// Replaces the name's listener.
  void register_(const std::string& name, Listener listener);
  /// Removes the name's listener, whoever registered it.
  void unregister(const std::string& name);
  void emit(const std::string& name, Json data = {}) const;

 private:
  std::map<std::string, Listener> events_;
};

}  // namespace quibbel::net
