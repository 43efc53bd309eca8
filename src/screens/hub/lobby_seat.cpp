/*
 * Draws one taken seat of the lobby: the card, the portrait, the name, level and trophies, and one
 * extra in the corner. Whether the seat is the player's own decides the card and that corner,
 * which holds the free hints badge on the own seat and the friend button on others. The
 * constructor builds everything once from the details it is given, so a change in those needs a
 * new seat. addTrophyCount stands apart from the class and needs only a parent group.
 */
#include "screens/hub/lobby_seat.h"

#include "data/profile_manager.h"
#include "screens/social/friends/friendship.h"
#include "screens/social/party/mute_switch.h"
#include "screens/social/party/party_class.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/portrait.h"

namespace quibbel::hub {
namespace {

// From the card's middle.
constexpr Point kNameAt{0, -107};
constexpr Point kPortraitAt{-143, 32};
constexpr Point kLevelAt{-42, -4};
constexpr Point kTrophiesAt{36, 70};

// The picture's share of its frame's width, which leaves a rim of the frame visible.
constexpr double kPictureShare = 0.85;
constexpr double kLevelWidth = 260;
constexpr Size kNameRoom{420, 66};

}  // namespace

LobbySeat::LobbySeat(Config& config, const Group& parent, Point at, lobbyPlayerDetails player)
    : Screen(config, parent), atlas_(textures().getTexture("lobby")), player_(std::move(player)) {
  // The parts are placed relative to the card's middle, so moving the group puts them all in the
  // seat.
  group_.setPosition(at);
  atlas_.newImageRect(group_, isMine() ? "myframelobby" : "rivalframelobby");
  addPortrait();
  addTexts();
  if (!isMine()) {
    addFriendButton();
  } else if (profile().getShowFreeHints()) {
    atlas_.newImageRect(group_, "freehint",
                        {.at = kCornerSpot, .w = kHintsBadgeSize, .h = kHintsBadgeSize});
  }
}

bool LobbySeat::isMine() const { return player_.uid == profile().getUserID(); }

void LobbySeat::addPortrait() {
  const Image frame = atlas_.newImageRect(group_, "playerframelobby", {.at = kPortraitAt});
  PlayerLook look = PlayerLook::of(player_);
  // The seat's details carry no frame, so the player's own is taken from the profile.
  if (isMine()) look.frame = profile().getCurrentFrame();
  newPortrait(config_, group_, look, {.at = kPortraitAt, .size = frame.width() * kPictureShare});
  // The mute switch belongs to parties; there every seat gets one, the player's own included.
  if (!partyClass::isInParty(config_)) return;
  config_.ui.open<MuteSwitch>(MuteSwitchParams{
      .parent = group_, .frame = frame, .sheet = atlas_, .uid = player_.uid, .place = "lobby"});
}

void LobbySeat::addTexts() {
  std::string name = player_.name;
  // A name from the server is shown as it is. Without one the profile is asked, and if that only
  // knows a Guest the uid is shown, so that nameless guests can be told apart.
  if (name.empty()) name = profile().getUserNameToView(player_.uid);
  if (player_.name.empty() && name == "Guest") name = player_.uid;
  newText(config_, group_,
          {.text = name,
           .at = kNameAt,
           .fontSize = 48,
           .maxWidth = kNameRoom.width,
           .maxHeight = kNameRoom.height,
           .dontTransalte = true});
  // The word is translated before the number is joined to it, so the whole must not be translated
  // again.
  newText(config_, group_,
          {.text = translate("Lvl") + ' ' + std::to_string(player_.level),
           .at = kLevelAt,
           .fontSize = 42,
           .color = kLilac,
           .anchor = kAnchorLeft,
           .maxWidth = kLevelWidth,
           .dontTransalte = true});
  addTrophyCount(config_, group_, kTrophiesAt, player_.trophies);
}

/// Only registered players can be friends.
void LobbySeat::addFriendButton() {
  // Any one of these is enough to leave the corner empty: already friends, a player who is not
  // logged in, or an owner of the seat who is not.
  if (player_.friends || !profile().isLoggedinUser() || !profile().isHeLoggedinUser(player_.uid)) {
    return;
  }
  const auto sendRequest = [this] {
    buttonPress("lobby_friendReq");
    // The button goes before the request is sent, so a second tap cannot send another one; the
    // mark takes its place.
    friendRequest_.remove();
    atlas_.newImageRect(group_, "requestsent", {.at = kCornerSpot});
    sendFriendRequest(config_, player_.uid);
  };
  friendRequest_ = newButton(config_, {.parent = group_,
                                       .sheet = atlas_,
                                       .defaultFrame = "addfriendup",
                                       .overFrame = "addfrienddown",
                                       .at = kCornerSpot,
                                       .onPress = clickSound(),
                                       .onRelease = bound(sendRequest)});
}

void addTrophyCount(Config& config, const Group& parent, Point at, int trophies) {
  // On a base 200 by 60 the trophy ends at -40. The number is centred at 20 and may be 122 wide,
  // so it spans -41 to 81 and keeps a margin of 19 on the right.
  const Image base = config.libs.TEXTURE_MANAGER->getTexture("lobby").newImageRect(
      parent, "leadertrophy", {.at = at});
  // The trophy takes a square at the left end.
  newText(config, parent,
          {.text = std::to_string(trophies),
           .at = at + Point{base.height() / 3, 0},
           .fontSize = 34,
           .maxWidth = base.width() - base.height() * 1.3});
}

}  // namespace quibbel::hub
