/*
 * Draws a count beside its icon, and redraws the main menu's balances either from the stored
 * profile or after fetching it anew. A fetch redraws the menu before the caller's callback runs.
 */
#include "screens/rewards/balances.h"

#include "data/db_dealer.h"
#include "screens/menu/entry.h"
#include "screens/rewards/ad_manager.h"
#include "ui/factories.h"

namespace quibbel {

BalanceCounter::BalanceCounter(Config& config, const Group& parent,
                               const BalanceCounterParams& params)
    : Group(newGroup(parent, params.at)), base_(params.sheet.newImageRect(*this, params.frame)) {
  // The icon takes a square at the left end.
  const double icon = base_.height();
  number = newText(config, *this,
                   {.at = {icon * 0.42, 0},
                    .fontSize = params.fontSize,
                    .maxWidth = base_.width() - icon * 1.35});
  // Taken while the text is still empty, so that the shrinking of a long number cannot enter the
  // factor. If 50 was asked for and the text reports 40, the factor is 0.8, and a later setCount
  // at 60 sets 48.
  sizeFactor_ = number.fontSize() / params.fontSize;
  setCount(params.count);
}

void BalanceCounter::setCount(int count, double fontSize) const {
  number.setFontSize(fontSize * sizeFactor_);
  setCount(count);
}

Point BalanceCounter::iconCentre() const {
  // For a base 200 wide and 60 high this gives x = -70: the left edge at -100 plus half the icon's
  // square.
  return localToContent({(base_.height() - base_.width()) / 2, 0});
}

void showStoredBalances(Config& config) {
  if (const auto panel = entry::getInstance(config)) panel->updateCoinCount();
}

void fetchBalances(Config& config, Callback onFetched) {
  config.class_.AD_MANAGER->whenConnected([&config, onFetched] {
    config.class_.DATABASE_HANDLER->fetchDetails([&config, onFetched](const Json&) {
      showStoredBalances(config);
      callIfSet(onFetched);
    });
  });
}

}  // namespace quibbel
