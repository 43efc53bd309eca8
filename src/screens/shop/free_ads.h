// The older shop's free hearts and coins: the ad, the claim, and the countdown to the next ad. All
// three outlive the sheet, so there is one of these for the run: `config.ui.state<FreeAds>()`.
#pragma once

#include <map>
#include <string>

#include "core/screen.h"
#include "engine/base/json.h"

namespace quibbel::shop {

enum class FreeKind { hearts, coins };

class FreeAds : public Component {
 public:
  using Component::Component;

  /// 0 or less when the ad may be watched now.
  double secondsLeft(FreeKind kind) const;
  bool isAvailable(FreeKind kind) const { return secondsLeft(kind) <= 0; }
  /// From the start of an ad until its outcome has been told.
  bool isBusy(FreeKind kind) const { return kind == FreeKind::hearts ? heartsBusy_ : coinsBusy_; }

  void watchAdsToGetHeartsOrCoins(FreeKind kind);
  /// Takes the place of the kind's running countdown. Its end lights the hub's badge.
  void nextAdsTimer(FreeKind kind);

  /// An ad has begun, or has been settled with or without a grant.
  Signal<FreeKind> changed;
  Signal<FreeKind, const std::string&> ticked;
  Signal<FreeKind> countdownEnded;

 private:
  struct Countdown {
    Timer timer;
    std::int64_t seconds = 0;
  };

  void setBusy(FreeKind kind, bool busy);
  void claim(FreeKind kind);
  void store(const Json& reply);
  void tell(FreeKind kind, const Json& reply);
  void tick(FreeKind kind);

  bool heartsBusy_ = false;
  bool coinsBusy_ = false;
  std::map<FreeKind, Countdown> countdowns_;
};

}  // namespace quibbel::shop
