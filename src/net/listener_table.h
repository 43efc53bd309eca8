// The networker's listener table: the active listener set, and the one that it replaced.
#pragma once

#include <memory>

#include "net/listener_set.h"

namespace quibbel::net {

class NetworkerCallbackHelper {
 public:
  using SharedSet = std::shared_ptr<const ListenerSet>;

  const SharedSet& getListeners() const { return listeners_; }
  /// Remembers the set that was active.
  void setListeners(ListenerSet set);
  void restorePrevious();
  /// Makes an empty set active, and remembers nothing.
  void clearListeners();

  /// The listener may install another set.
  void call(ConnectionEvent code, const Json& data) const;

 private:
  SharedSet listeners_ = std::make_shared<ListenerSet>();
  SharedSet previous_;
};

}  // namespace quibbel::net
