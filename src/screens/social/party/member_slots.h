// The party screen's two rows of slots: a member with a mute switch, or a button that invites one.
#pragma once

#include <vector>

#include "core/screen.h"
#include "screens/social/party/party_records.h"
#include "ui/texture_manager.h"

namespace quibbel::party {

class MemberSlots : public Component {
 public:
  static constexpr double kHeight = 460;

  /// `top` is the middle of the slots' upper edge.
  MemberSlots(Config& config, Screen& screen, Point top, Callback onAddMore);

  void draw(const std::vector<partyMember>& members);
  void removeHighlight() { highlighterImage_.remove(); }

 private:
  void addMember(const partyMember& member, Point at);
  void addHighlight(Point at);

  Texture atlas_;
  Group group_;
  Callback onAddMore_;
  Image highlighterImage_;
};

/// The button of an empty slot.
DisplayObject newAddMoreButton(Config& config, const Group& parent, Point at, Callback onRelease);

}  // namespace quibbel::party
