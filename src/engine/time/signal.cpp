/*
 * Works through a weak pointer, so a handle whose callback is gone does nothing.
 */
#include "engine/time/signal.h"

namespace quibbel {

void Subscription::cancel() const {
  if (const auto state = state_.lock()) state->active = false;
}

Subscription::operator bool() const {
  const auto state = state_.lock();
  return state && state->active;
}

}  // namespace quibbel
