// The one way in which screens wait for the server. A wait always ends: with the reply, or with a
// message box when the reply is an error or does not come.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/json.h"
#include "ui/spinner_class.h"

namespace quibbel {

/// What the message box of a failed wait says.
inline constexpr const char* kNoReply = "The server is not answering. Please try again.";
inline constexpr const char* kErrorReply = "Something went wrong. Please try again.";

struct WaitParams {
  /// Gets a reply that came in time. The indicator is gone by then.
  std::function<void(const Json&)> onReply;
  /// Runs after an error reply or the time-out, before the message box: the place to make the
  /// controls work again.
  Callback onFailure;
  /// Gets every successful reply, before `onReply`, even one that is late or whose screen has
  /// closed. It is for changes to stored data, and must not refer to the screen.
  std::function<void(const Json&)> store;
  /// Hands error replies to `onReply` too, so that only the time-out is a failure.
  bool handlesErrors = false;
  bool showsIndicator = true;
  bool showsMessage = true;
  spinnerParams indicator;
  double timeout = 10'000;
};

/// Shows the busy indicator, and answers the callback to hand to the request. The wait ends
/// silently when `owner` closes.
///
///     database().userReport(report, waitFor(*this, {.onReply = bound(&Report::markReported)}));
std::function<void(const Json&)> waitFor(Component& owner, WaitParams params);

/// What a failed wait needs of the pop-ups.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  /// Shows an English text, translated, with a button that closes it.
  virtual void showMessage(const std::string& text) = 0;
};

void installMessageBoxes(Config& config, std::shared_ptr<MessageBoxes> boxes);
/// Shows the message box of a failed wait, for a caller that has waited without one.
void showWaitMessage(Config& config, const std::string& text);

}  // namespace quibbel
