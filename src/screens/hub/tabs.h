// The three tabs along the hub's bottom edge, with their badges. At most one of their panels is
// open: each tab first closes the others, and then opens or closes its own.
#pragma once

#include <array>
#include <optional>

#include "screens/hub/game_list.h"
#include "screens/hub/wobbling_badge.h"
#include "ui/counters.h"

namespace quibbel::hub {

class Tabs : public Component {
 public:
  /// The tabs are drawn into `bar`, which goes with them.
  Tabs(Config& config, gameList& hub, Group bar, Group panelParent);

  void setVisible(bool visible) const { btnGroup_.setVisible(visible); }
  double top() const;
  void showTab(Tab tab, bool pressed) const;

  void toggleFriends();
  void toggleParty(bool closeDirectly = false);
  void toggleShop();
  /// Slides the panel away and shows the hub.
  void closePanel(Tab tab);
  /// A member of a party is asked first, since this leaves the party.
  void closeParty(bool directly = false);

  void friendsCount();
  void showShopBadge(bool shown) { shown ? shopNotIcon_->showNotAnim() : shopNotIcon_->hide(); }
  /// Shows the shop's badge when a reward for watching an ad is due.
  void announceFreeAd();

 private:
  struct Face {
    Image up;
    Image down;
  };

  void onClose() override { btnGroup_.remove(); }
  void addTab(Tab tab);
  const Face& faceOf(Tab tab) const { return faces_[static_cast<std::size_t>(tab)]; }
  void touch(Tab tab);
  void openFriends();
  void followPanel(Tab tab);
  void pressIfOpen(Tab tab);
  void dismiss(Tab tab);
  void afterLeavingParty(Callback next);
  void leaveParty();

  gameList& hub_;
  Group btnGroup_;
  Group panelParent_;
  std::array<Face, 3> faces_;
  std::optional<WobblingBadge> shopNotIcon_;
  CountBadge friendNotificationCount_;
};

}  // namespace quibbel::hub
