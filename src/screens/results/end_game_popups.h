// Decides what is offered to a player whose game has ended, and reports when the offer is over.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/screen.h"

namespace quibbel {

/// Is told whether the player has watched a rewarded ad in the offer.
using OfferCallback = std::function<void(bool watchedAd)>;

struct deciderParams {
  bool turnBased = false;
};

class endGamePopups : public Screen {
 public:
  /// Takes the place of the live decider.
  static std::shared_ptr<endGamePopups> new_(Config& config);
  static std::shared_ptr<endGamePopups> getInstance(Config& config);

  using Screen::Screen;

  /// Opens the game-end shop when it is due, and otherwise calls back at once.
  void popupsDecider(const deciderParams& params, OfferCallback callback = {});
  void showShopPopup(OfferCallback callback);
  /// Opens the offer of this name; "watchClaim" is the only one.
  void getThePopupDetails(std::string_view name, OfferCallback callback = {});
  void destroy() { close(); }
};

}  // namespace quibbel
