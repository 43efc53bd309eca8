// One player in a friend list: a request, a friend or a suggestion, with the controls of its kind.
#pragma once

#include <functional>
#include <string>

#include "core/screen.h"
#include "screens/social/friends/listing.h"
#include "ui/counters.h"

namespace quibbel::social {

class FriendRow;
using RowAction = std::function<void(FriendRow&)>;

struct RowActions {
  RowAction invite;
  RowAction accept;
  RowAction decline;
  RowAction addFriend;
  /// A tap on a friend's row, beside its controls.
  RowAction open;
};

/// A control hides when it is released, and Invite and Add Friend leave a mark in their place.
class FriendRow : public Screen {
 public:
  static constexpr double kHeight = 180;

  FriendRow(Config& config, const Group& parent, Point at, Listing listing,
            const RowActions& actions);

  const FriendEntry& entry() const { return listing_.entry; }
  /// Where the control that was used lies in the row's parent.
  Point usedControl() const { return group_.position() + used_.position(); }
  /// Offers that control again.
  void restoreControl();
  void setUnread(int count) const { badge_.setCount(count); }

 private:
  struct Control {
    std::string art;
    double x = 0;
    std::string label;
    std::string sentFrame;
    RowAction action;
  };

  void addPlayer();
  void addLabel(std::string_view frame, const std::string& text);
  void addTrophies();
  void addControl(const Control& control);

  Listing listing_;
  Texture atlas_;
  CountBadge badge_;
  Group used_;
  Image sent_;
};

}  // namespace quibbel::social
