/*
 * Keeps one listener per name in a map and calls it directly from `emit`; an event whose name has
 * no listener is dropped.
 */
#include "net/event_emitter.h"

#include "engine/base/callback.h"

namespace quibbel::net {

void EventEmitter::register_(const std::string& name, Listener listener) {
  events_[name] = std::move(listener);
}

void EventEmitter::unregister(const std::string& name) { events_.erase(name); }

void EventEmitter::emit(const std::string& name, Json data) const {
  if (const auto found = events_.find(name); found != events_.end()) {
    callIfSet(found->second, Event{name, std::move(data)});
  }
}

}  // namespace quibbel::net
