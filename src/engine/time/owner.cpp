/*
 * Ends callbacks through one shared flag, which each bound callback checks before it runs, and by
 * cancelling the subscriptions kept here. Closing then emits to followers before `onClose` runs.
 */
#include "engine/time/owner.h"

namespace quibbel {

Owner::Owner(Runtime& runtime) : runtime_(runtime), open_(std::make_shared<bool>(true)) {}

Owner::~Owner() { endCallbacks(); }

void Owner::close() {
  if (!isOpen()) return;
  endCallbacks();
  closed_.emit();
  onClose();
}

void Owner::follow(Owner& leader) {
  if (leader.isOpen()) {
    listen(leader.closed_, &Owner::close);
  } else {
    endCallbacks();
  }
}

Subscription Owner::own(Subscription subscription) {
  // Dropping ended subscriptions here keeps spent one-shot timers from piling up.
  std::erase_if(subscriptions_, [](const Subscription& running) { return !running; });
  if (isOpen()) {
    subscriptions_.push_back(subscription);
  } else {
    subscription.cancel();
  }
  return subscription;
}

void Owner::endCallbacks() {
  *open_ = false;
  for (const Subscription& subscription : std::exchange(subscriptions_, {})) subscription.cancel();
}

}  // namespace quibbel
