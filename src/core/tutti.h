// The wrapper of the ads plug-in. The plug-in reports little, so an ad is judged by the app being
// suspended and resumed around it, and silence counts as failure. One ad is shown at a time.
#pragma once

#include <functional>
#include <memory>

#include "engine/time/owner.h"

namespace quibbel {

class AdsPlugin;
class Config;

class Tutti : public Owner {
 public:
  using Answer = std::function<void(bool)>;

  explicit Tutti(Config& config);

  /// Answers at most once, and not at all when it has succeeded before or there is no plug-in.
  void init(Answer onInitialised);
  /// These two answer exactly once. A show that is still open when the next starts has failed.
  void showInterstitial(Answer onShown);
  void showReward(Answer onRewarded);

 private:
  class Show;

  /// Nothing when no ad can be shown, which has then been answered.
  std::shared_ptr<Show> beginShow(Answer answer);

  AdsPlugin* plugin_;
  bool init_ = false;
  std::shared_ptr<Show> show_;
};

}  // namespace quibbel
