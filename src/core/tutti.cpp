#include "core/tutti.h"

#include "core/config.h"
#include "engine/device/device.h"
#include "engine/engine.h"

namespace quibbel {
namespace {

/// An ad that has not taken the app away after this long is not coming.
constexpr double kStartTimeout = 5000;
/// How long after the resume a reward may still arrive.
constexpr double kRewardGrace = 3000;

}  // namespace

/// One ad from its request to its answer. Its timers and its listener end with it, so they cannot
/// touch the next one.
class Tutti::Show : public Owner {
 public:
  Show(Runtime& runtime, Answer answer) : Owner(runtime), answer_(std::move(answer)) {}

  void watch(Callback onResume) {
    // Timers run on while an ad is in front, so the first sign of it calls off the watchdog.
    const Timer watchdog = after(kStartTimeout, [this] { finish(false); });
    listen(runtime_.appEvent, [watchdog, onResume = std::move(onResume)](AppEvent event) {
      if (event == AppEvent::suspend || event == AppEvent::resume) watchdog.cancel();
      if (event == AppEvent::resume) onResume();
    });
  }

  void finish(bool success) {
    close();
    callIfSet(std::exchange(answer_, {}), success);
  }

 private:
  Answer answer_;
};

Tutti::Tutti(Config& config)
    : Owner(config.engine.runtime()), plugin_(config.engine.device().adsPlugin()) {}

void Tutti::init(Answer onInitialised) {
  if (init_ || !plugin_) return;
  auto unanswered = std::make_shared<Answer>(std::move(onInitialised));
  plugin_->init(bound([this, unanswered](bool success) {
    init_ = init_ || success;
    callIfSet(std::exchange(*unanswered, {}), success);
  }));
}

void Tutti::showInterstitial(Answer onShown) {
  const auto show = beginShow(std::move(onShown));
  if (!show) return;
  show->watch([self = show.get()] { self->finish(true); });
  if (!plugin_->showInterstitial()) show->finish(false);
}

void Tutti::showReward(Answer onRewarded) {
  const auto show = beginShow(std::move(onRewarded));
  if (!show) return;
  Show* self = show.get();
  show->watch([self] { self->after(kRewardGrace, [self] { self->finish(false); }); });
  if (!plugin_->showReward(show->bound([self] { self->finish(true); }))) show->finish(false);
}

std::shared_ptr<Tutti::Show> Tutti::beginShow(Answer answer) {
  const auto show = std::make_shared<Show>(runtime_, std::move(answer));
  if (const auto earlier = std::exchange(show_, show)) {
    earlier->finish(false);
    // This may be running inside the earlier show's own answer.
    runtime_.deleteLater(earlier);
  }
  if (!init_) show->finish(false);
  return show->isOpen() ? show : nullptr;
}

}  // namespace quibbel
