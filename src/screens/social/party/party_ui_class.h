// The party screen: the panel over the hub with the party's members, its chat and the button that
// starts its game.
#pragma once

#include <memory>

#include "ui/sliding_panel.h"
#include "ui/texture_manager.h"

namespace quibbel {

struct partyChatMessage;

namespace party {
class Chat;
class Hint;
class MemberSlots;
}  // namespace party

class partyUiClass : public SlidingPanel {
 public:
  /// Builds the screen, hidden, in the main-menu panel's group. `addFriendsBtn` fills it, and
  /// `slideIn` brings it up.
  static std::shared_ptr<partyUiClass> create(Config& config, const Group& group);
  static std::shared_ptr<partyUiClass> getInstance(Config& config);

  partyUiClass(Config& config, const Group& group);
  ~partyUiClass() override;

  /// Draws the members' slots and the start button afresh, and sets `showWarning`.
  void addFriendsBtn(bool warningPending = false);
  /// Hides the chat's text field while something lies over it, or shows it again.
  void setTextboxVisible(bool visible);

  /// Draws the party's stored chat.
  void loadMesages();
  /// A `live` message from another member plays a sound.
  void createMessage(const partyChatMessage& message, bool live);

  /// The voice chat's rules are about to be shown; until then no game can be started.
  bool showWarning = false;

 private:
  /// Answers the room between the panel's top edge and the hub's tabs.
  Rect addPanel();
  void handAnimation(const Rect& area);
  void destroyHandAnim();
  void borrowPublicChatButton(double y);
  void restoreHub();
  void addStartButton(bool hasCompany);
  void openFriendPicker();

  void onArrived() override;
  void onLeaving() override;
  void onClose() override;

  Texture atlas_;
  std::unique_ptr<party::Chat> chat_;
  std::shared_ptr<party::Hint> hint_;
  std::unique_ptr<party::MemberSlots> slots_;
  Point startAt_;
  DisplayObject startButton_;
};

}  // namespace quibbel
