// Events with any number of listeners, and the handle that ends a listener or a timer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quibbel {

/// A handle on something that goes on calling back. Dropping the handle ends nothing; cancelling
/// twice, after the end, or from inside the callback is harmless.
class Subscription {
 public:
  struct State {
    bool active = true;
  };

  Subscription() = default;
  explicit Subscription(std::weak_ptr<State> state) : state_(std::move(state)) {}

  void cancel() const;
  /// Whether a call is still to come.
  explicit operator bool() const;

 private:
  std::weak_ptr<State> state_;
};

using Timer = Subscription;

/// Listeners are called in the order in which they were added. One that is added during an event
/// waits for the next; one that is cancelled during an event is not called any more.
template <class... Arguments>
class Signal {
 public:
  using Listener = std::function<void(Arguments...)>;

  Subscription listen(Listener listener) {
    prune();
    entries_.push_back(std::make_shared<Entry>(Entry{{}, std::move(listener)}));
    return Subscription(entries_.back());
  }

  void emit(Arguments... arguments) {
    forEach([&](const Listener& listener) { listener(arguments...); });
  }

  void forEach(const std::function<void(const Listener&)>& visit) {
    prune();
    for (const auto& entry : std::vector(entries_)) {
      if (entry->active) visit(entry->listener);
    }
  }

  void clear() {
    for (const auto& entry : entries_) entry->active = false;
    prune();
  }

 private:
  struct Entry : Subscription::State {
    Listener listener;
  };

  void prune() {
    std::erase_if(entries_, [](const auto& entry) { return !entry->active; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace quibbel
