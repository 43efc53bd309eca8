// The base of whatever answers routes or acts on timers: an area, a room, a practice player.
#pragma once

#include <string>

#include "engine/time/owner.h"
#include "server/core/context.h"

namespace quibbel::server {

class Actor : public Owner {
 public:
  explicit Actor(Context& context) : Owner(context.runtime), context_(context) {}

 protected:
  /// `route("connector.gameHandler.hint", Access::player, &Games::hint)`.
  template <class Function>
  void route(const std::string& name, Access access, Function handler,
             Routes::Condition when = nullptr) {
    context_.routes.add(name, access, bound(std::move(handler)), std::move(when));
  }

  /// As an owner's timers, but each call is a transaction of its own.
  template <class Function>
  Timer after(double milliseconds, Function function) {
    return Owner::after(milliseconds, transacted(bound(std::move(function))));
  }
  template <class Function>
  Timer every(double milliseconds, Function function, int count = Runtime::kEndless) {
    return Owner::every(milliseconds, transacted(bound(std::move(function))), count);
  }

  Context& context_;

 private:
  Callback transacted(Callback work) {
    return [&context = context_, work = std::move(work)] { context.transact(work); };
  }
};

}  // namespace quibbel::server
