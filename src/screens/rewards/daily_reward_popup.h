// The pop-up that offers the day's power-ups, and then holds the daily wheel.
#pragma once

#include "core/screen.h"
#include "screens/rewards/balances.h"
#include "ui/factories.h"

namespace quibbel::rewards {

class DailyRewardPopup : public Screen {
 public:
  /// `onClosed` runs when the player closes the pop-up.
  DailyRewardPopup(Config& config, Callback onClosed);

  /// `onCollected` runs when the reward has been claimed, counted up and cleared away.
  void offerReward(Callback onCollected);

  /// What zooms in with the pop-up, in the screen's coordinates.
  const Group& content() const { return content_; }
  /// The place for the wheel's button.
  Point wheelPlace() const;

 private:
  void addFrame(Callback onClosed);
  void addHeart();
  void claim();
  void onRefused();
  void countUpHearts();
  void endReward();

  Texture atlas_;
  Group content_;
  Rect frame_;
  Group reward_;
  BalanceCounter hearts_;
  Button claimBtn_;
  int heartsAfterClaim_ = 0;
  Callback onCollected_;
};

}  // namespace quibbel::rewards
