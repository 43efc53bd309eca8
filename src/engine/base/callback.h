// The plain callback, and the call of a callback that may be absent.
#pragma once

#include <functional>
#include <utility>

namespace quibbel {

using Callback = std::function<void()>;

/// Takes a copy, so that the callback may replace or destroy the place it was kept in.
template <class... Parameters, class... Arguments>
void callIfSet(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
  if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace quibbel
