// The desktop's ads plug-in. It has no ad network: it shows a short, plainly marked placeholder,
// which takes the app away as a real ad does and can be closed early, without the reward.
#pragma once

#include "engine/device/plugins.h"
#include "engine/scene/shape.h"
#include "engine/text/text.h"
#include "engine/time/owner.h"

namespace quibbel {

class Foreground;
class SystemLayer;
struct SystemWords;

class PlaceholderAds final : public AdsPlugin, public Owner {
 public:
  static constexpr double kInterstitialTime = 3000;
  static constexpr double kRewardTime = 5000;

  PlaceholderAds(Runtime& runtime, SystemLayer& layer, Foreground& foreground,
                 const SystemWords& words);

  void init(std::function<void(bool success)> listener) override;
  bool showInterstitial() override { return show(kInterstitialTime, {}); }
  bool showReward(Callback onReward) override { return show(kRewardTime, std::move(onReward)); }

 private:
  bool show(double duration, Callback onReward);
  void appear();
  void addPoster() const;
  void addProgress();
  void setButton(const char* label, Color color);
  void advance(double now);
  void complete();
  void dismiss();

  SystemLayer& layer_;
  Foreground& foreground_;
  const SystemWords& words_;

  bool showing_ = false;
  double start_ = 0;
  double duration_ = 0;
  Callback onReward_;
  Subscription frames_;
  Timer linger_;
  Group screen_;
  Group button_;
  Shape bar_;
  Text status_;
};

}  // namespace quibbel
