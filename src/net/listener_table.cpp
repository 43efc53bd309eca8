/*
 * Swaps whole listener sets with a history of one step, and looks each event up in the set active
 * at that moment.
 */
#include "net/listener_table.h"

#include <utility>

#include "engine/base/callback.h"

namespace quibbel::net {

void NetworkerCallbackHelper::setListeners(ListenerSet set) {
  // After sets A, B and C, C is active, B is remembered and the table has let go of A.
  previous_ = std::exchange(listeners_, std::make_shared<ListenerSet>(std::move(set)));
}

void NetworkerCallbackHelper::restorePrevious() {
  // The remembered set stays, so a second call in a row changes nothing.
  if (previous_) listeners_ = previous_;
}

void NetworkerCallbackHelper::clearListeners() { listeners_ = std::make_shared<ListenerSet>(); }

void NetworkerCallbackHelper::call(ConnectionEvent code, const Json& data) const {
  if (const auto found = listeners_->find(code); found != listeners_->end()) {
    callIfSet(found->second, data);
  }
}

}  // namespace quibbel::net
