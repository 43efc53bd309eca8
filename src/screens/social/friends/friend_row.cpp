/*
 * Draws one player of the list as a friend, a received request or a suggestion, and runs the
 * action that belongs to the tapped control. The kind of listing decides the artwork, the second
 * line of text and the controls. A used control hides itself and is remembered, so that the
 * browser can place its waiting indicator there and the action can bring the control back through
 * `restoreControl`.
 */
#include "screens/social/friends/friend_row.h"

#include "ui/factories.h"
#include "ui/portrait.h"

namespace quibbel::social {
namespace {

// From the row's centre. Its face lies a little high, above the lip.
constexpr double kFaceY = -4;
constexpr double kUpperY = -38;
constexpr double kLowerY = 30;
constexpr double kPortraitX = -390;
constexpr double kTextX = -298;
constexpr double kTextWidth = 460;
constexpr double kBadgeX = 168;
constexpr double kControlX = 330;
constexpr double kAcceptX = 254;
constexpr double kDeclineX = 394;

}  // namespace

FriendRow::FriendRow(Config& config, const Group& parent, Point at, Listing listing,
                     const RowActions& actions)
    : Screen(config, parent),
      listing_(std::move(listing)),
      atlas_(textures().getTexture("friends")) {
  group_.setPosition(at);
  addPlayer();
  switch (listing_.kind) {
    case RowKind::request:
      addLabel("requesttxt", "Friend request received");
      // Neither answer names a picture for afterwards, so the tapped button just disappears and
      // the other one stays.
      addControl({.art = "accept", .x = kAcceptX, .action = actions.accept});
      addControl({.art = "decline", .x = kDeclineX, .action = actions.decline});
      break;
    case RowKind::suggestion:
      addLabel("friendsuggest", "Friend suggestion");
      addControl({"addreq", kControlX, "Add Friend", "addrequestsent", actions.addFriend});
      break;
    case RowKind::friend_:
      addTrophies();
      // A friend who is already in the party gets no invite button, but the row can still be
      // opened by a tap.
      if (!entry().isInParty) {
        addControl({"invite", kControlX, "Invite", "invitesentnow", actions.invite});
      }
      badge_ = CountBadge(
          config, group_,
          {.sheet = atlas_, .frame = "menunotification", .at = {kBadgeX, kFaceY}, .fontSize = 36});
      // The tap belongs to the whole row; returning true keeps it from going on to what lies
      // beneath.
      group_.onTap(bound([this, open = actions.open] {
        callIfSet(open, *this);
        return true;
      }));
      break;
  }
}

void FriendRow::addPlayer() {
  // Requests and suggestions share one look. Their label takes the upper line, so the name moves
  // to the lower one; a friend's name is above and the trophies are below.
  const bool isFriend = listing_.kind == RowKind::friend_;
  atlas_.newImageRect(group_, isFriend ? "playerbase" : "friendrequestbase");
  const Image frame = atlas_.newImageRect(
      group_, isFriend ? "suggestedframe" : "friendrequestframe", {.at = {kPortraitX, kFaceY}});
  newPortrait(config_, group_, PlayerLook::of(entry()),
              {.at = frame.position(), .size = frame.width() * 0.9});
  newText(config_, group_,
          {.text = entry().nametoview.empty() ? entry().uid : entry().nametoview,
           .at = {kTextX, isFriend ? kUpperY : kLowerY},
           .fontSize = 60,
           .color = kInk,
           .anchor = kAnchorLeft,
           .maxWidth = isFriend ? kTextWidth - 40 : kTextWidth,
           .maxHeight = kHeight / 2,
           .dontTransalte = true});
}

void FriendRow::addLabel(std::string_view frame, const std::string& text) {
  const Image pill =
      atlas_.newImageRect(group_, frame, {.at = {kTextX, kUpperY - 6}, .anchor = kAnchorLeft});
  newText(config_, group_,
          {.text = text,
           .at = pill.bounds().centre(),
           .fontSize = 40,
           .maxWidth = pill.width() - 36,
           .maxHeight = pill.height() - 4});
}

void FriendRow::addTrophies() {
  const double y = kLowerY + 6;
  const Image icon =
      atlas_.newImageRect(group_, "trophyicon", {.at = {kTextX, y}, .anchor = kAnchorLeft});
  newText(config_, group_,
          {.text = std::to_string(entry().trophies),
           .at = {icon.bounds().right() + 14, y},
           .fontSize = 60,
           .color = kAmber,
           .anchor = kAnchorLeft,
           .dontTransalte = true});
}

// The button sits in a holder group, so hiding the holder takes artwork and label away together,
// and its position serves for the picture that replaces it.
void FriendRow::addControl(const Control& control) {
  const Group holder = newGroup(group_, {control.x, kFaceY});
  const auto onRelease = [this, control, holder] {
    // This has to be set before the action runs: the action may ask for `usedControl` or call
    // `restoreControl` straight away, as happens when a game with the friend already exists.
    used_ = holder;
    holder.setVisible(false);
    if (!control.sentFrame.empty()) {
      sent_ = atlas_.newImageRect(group_, control.sentFrame, {.at = holder.position()});
      // Without this a tap on the picture would reach the row beneath and open it.
      sent_.swallowTouches();
    }
    callIfSet(control.action, *this);
  };
  newButton(config_, {.parent = holder,
                      .sheet = atlas_,
                      .defaultFrame = control.art + "up",
                      .overFrame = control.art + "down",
                      .txt = control.label,
                      .txtFontSize = 44,
                      .onPress = clickSound(),
                      .onRelease = bound(onRelease)});
}

// Undoes the last tap: the picture goes and the remembered holder returns. It is meant for use
// after a control has been tapped, as `used_` is set only there.
void FriendRow::restoreControl() {
  sent_.remove();
  used_.setVisible(true);
}

}  // namespace quibbel::social
