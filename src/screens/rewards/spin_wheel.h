// One spin of the daily wheel: the button, the ad, the turn to the server's prize, and the
// congratulation. A free spin is a new wheel in the same place.
#pragma once

#include "engine/widgets/button.h"
#include "screens/rewards/daily_spin_class.h"
#include "screens/rewards/spin_prize.h"
#include "ui/factories.h"
#include "ui/spinner_class.h"

namespace quibbel {
struct AdReport;
}

namespace quibbel::rewards {

class SpinWheel : public Screen {
 public:
  SpinWheel(Config& config, spinParams params);

 private:
  void onClose() override;

  void addButton();
  void addWheel(double scale);
  void addLabel(const WheelPlace& place);
  void slideIn();
  void scalingAnimation();

  void onButton();
  void spin();
  void reportAd(const AdReport& report);
  void afterAd(const AdReport& report);
  void askForPrize();
  void onPrize(const Json& reply);
  void offerAgain();

  void startSpin(const SpinPrize& prize);
  void blinkGlow(const SpinPrize& prize);
  void congratsAfterSpin(const SpinPrize& prize);
  Image addPrizePicture(const Group& overlay, const SpinPrize& prize);
  void finish(bool spinAgain);

  spinParams params_;
  Texture atlas_;
  Button button_;
  Group wheel_;
  Group turning_;
  /// Above every screen from the tap until the end: the touch blocker and the congratulation.
  Group cover_;
  /// From the tap until the ad has been settled.
  SpinnerSlot spinner_;
  /// An ad that was watched for a spin that then failed pays for the next try.
  bool adWatched_ = false;
};

}  // namespace quibbel::rewards
