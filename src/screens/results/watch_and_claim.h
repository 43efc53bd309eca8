// The offer of one random prize for a rewarded ad. Nothing in this edition opens it.
#pragma once

#include <string>

#include "core/screen.h"
#include "engine/base/json.h"
#include "engine/widgets/button.h"
#include "screens/results/end_game_popups.h"
#include "ui/spinner_class.h"

namespace quibbel::results {

struct watchClaimDetails {
  enum class Kind { avatar, frame, tool, hint, extend, swap };

  Kind kind = Kind::hint;
  /// Of an avatar, a frame, or a tool or colour pack.
  std::string id;
  /// The prize's picture and name.
  std::string f_Id;

  bool useAvat() const { return kind == Kind::avatar || kind == Kind::frame; }
  bool useShop() const { return kind == Kind::tool; }
  /// The record that claims the prize.
  Json toJson() const;
  std::string getNamesForFlurry() const;
};

/// Draws a prize that the player can use.
watchClaimDetails getTheWatchAdsDetails(Config& config);

/// Stores what the reply to a claim has granted.
void setRewardsToClient(ProfileManager& profile, const Json& reply);

/// Opens the offer when its remote rule says so, and otherwise calls back at once. The callback is
/// told whether the prize was claimed.
void showOtherPopups(Config& config, const Group& parent, const watchClaimDetails& prize,
                     OfferCallback callback);

class WatchAndClaim : public Screen {
 public:
  WatchAndClaim(Config& config, const Group& parent, watchClaimDetails prize,
                OfferCallback callback);

 private:
  void addPrize();
  void addButtons(Rect art);
  void scalingAnimation(const DisplayObject& object);
  void showAdsToClaimAvatar();
  void claim();
  void apologise();
  void congratulate();
  void finish(bool claimed);
  void onClose() override;
  /// In the display language, and in capitals.
  std::string prizeName() const;
  std::string prizeLine() const;

  watchClaimDetails prize_;
  OfferCallback callback_;
  Button claimButton_;
  SpinnerSlot spinner_;
};

}  // namespace quibbel::results
