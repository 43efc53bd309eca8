// The player's coins and power-ups, for the screens that change them.
#pragma once

#include <string>

#include "engine/text/text.h"
#include "ui/texture_manager.h"

namespace quibbel {

struct BalanceCounterParams {
  Texture sheet;
  /// "coinbase" or "heartsbase".
  std::string frame;
  Point at;
  double fontSize = 50;
  int count = 0;
};

/// A number beside its coin or heart. A long one shrinks to fit.
class BalanceCounter : public Group {
 public:
  BalanceCounter() = default;
  BalanceCounter(Config& config, const Group& parent, const BalanceCounterParams& params);

  void setCount(int count) const { number.setText(std::to_string(count)); }
  void setCount(int count, double fontSize) const;
  /// The centre of the coin or heart, on the screen.
  Point iconCentre() const;

  Text number;

 private:
  Image base_;
  /// What the display language makes of a font size.
  double sizeFactor_ = 1;
};

/// Redraws the main menu's counters, if it is open.
void showStoredBalances(Config& config);
/// For after a request that has failed: the server may have carried it out all the same, or may
/// hold other balances than the client thought. Fetches the profile again, once connected.
void fetchBalances(Config& config, Callback onFetched = {});

}  // namespace quibbel
