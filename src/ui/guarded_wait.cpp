/*
 * Opens a `Wait` under the owner and hands out the callback that feeds it. Closing the wait
 * settles what ends it: a reply that finds it closed goes to `store` at most.
 */
#include "ui/guarded_wait.h"

#include "data/replies.h"

namespace quibbel {
namespace {

struct InstalledMessageBoxes {
  std::shared_ptr<MessageBoxes> boxes;
};

class Wait : public Component {
 public:
  Wait(Config& config, Owner& owner, WaitParams params)
      : Component(config, owner), params_(std::move(params)) {
    // Neither an indicator nor a timer is started for a wait that is not open.
    if (!isOpen()) return;
    if (params_.showsIndicator) spinner_.show(config, params_.indicator);
    after(params_.timeout, [this] { fail(kNoReply); });
  }

  void receive(const Json& reply) {
    const bool isError = isErrorReply(reply);
    // Comes before the `isOpen` test, so that a late reply is still stored.
    if (!isError) callIfSet(params_.store, reply);
    if (!isOpen()) return;
    if (isError && !params_.handlesErrors) return fail(kErrorReply);
    // Closing hides the indicator through `onClose`, so it is gone before `onReply` runs.
    close();
    callIfSet(params_.onReply, reply);
  }

 private:
  void onClose() override { spinner_.hide(); }

  void fail(const char* message) {
    close();
    callIfSet(params_.onFailure);
    if (params_.showsMessage) showWaitMessage(config_, message);
  }

  WaitParams params_;
  SpinnerSlot spinner_;
};

}  // namespace

std::function<void(const Json&)> waitFor(Component& owner, WaitParams params) {
  const auto wait = owner.config().ui.open<Wait>(owner, std::move(params));
  // The callback shares ownership of the wait, so a late reply still has an object to call.
  return [wait](const Json& reply) { wait->receive(reply); };
}

void installMessageBoxes(Config& config, std::shared_ptr<MessageBoxes> boxes) {
  config.ui.state<InstalledMessageBoxes>().boxes = std::move(boxes);
}

void showWaitMessage(Config& config, const std::string& text) {
  if (const auto& boxes = config.ui.state<InstalledMessageBoxes>().boxes) boxes->showMessage(text);
}

}  // namespace quibbel
