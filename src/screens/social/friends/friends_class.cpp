/*
 * Builds the friends panel as a sheet with a share strip and a friend browser, and slides that
 * sheet off to the right while a private chat takes its place. `create` has to come first, since
 * it makes the browser to which list and badge calls are passed on. Taps on rows come back from
 * the browser through the `invite` and `open` callbacks. `slide_` holds the sheet's current
 * animation, and `destroyed_` tells `onClose` whether the panel has already begun to leave.
 */
#include "screens/social/friends/friends_class.h"

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "screens/menu/account/login_class.h"
#include "screens/social/chat/private_chat.h"
#include "screens/social/friends/friend_browser.h"
#include "screens/social/friends/sheet.h"
#include "screens/social/voice/webrtc.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

// From the top of the title bar.
constexpr double kShareY = 120;
constexpr double kSearchY = 280;
constexpr double kColumnWidth = 960;
constexpr std::size_t kFirstRows = 20;
constexpr double kPerkStep = 165;

constexpr std::pair<const char*, const char*> kPerks[] = {
    {"perkschat", "Add friends & chat with them"},
    {"perksave", "All your stats & progress saved"},
    {"perkinvite", "Invite friends to play along"},
    {"perkchallenge", "Challenge your friends"},
    {"perkranking", "Climb your way up the leaderboard"}};

}  // namespace

std::shared_ptr<friendsClass> friendsClass::new_(Config& config, const Group& group) {
  return config.ui.open<friendsClass>(group);
}

std::shared_ptr<friendsClass> friendsClass::getInstance(Config& config) {
  return config.ui.instance<friendsClass>();
}

friendsClass::friendsClass(Config& config, const Group& group) : SlidingPanel(config, group) {}

friendsClass::~friendsClass() = default;

void friendsClass::create(const friendsParams& params) {
  globals().toGameList = true;
  redrawFriendsBadge(config_);
  friendsBtn_ = params.friendsBtn;
  group_.setVisible(false);
  // Empties the group, so that a repeated call builds the sheet anew instead of on top of the old
  // one.
  group_.removeChildren();
  friendsGroup_ = newGroup(group_);

  const social::Sheet sheet =
      social::addSheet(config_, friendsGroup_, friendsBtn_, "topbar_friends");
  const Point top{sheet.bar.centre().x, sheet.bar.top()};
  social::addShareStrip(*this, friendsGroup_, top + Point{0, kShareY},
                        "Share the game link for your friends to install Quibbel",
                        "friendsClass_ShareBtn");
  const Rect well = social::addWell(config_, friendsGroup_, "friendsframe", sheet.body);
  browser_ = std::make_unique<social::FriendBrowser>(
      config_, *this,
      social::FriendBrowserParams{
          .searchParent = friendsGroup_,
          .searchArea =
              Rect::around(top + Point{0, kSearchY}, {kColumnWidth, social::SearchBar::kHeight}),
          .listParent = friendsGroup_,
          .listArea = well,
          .eventPrefix = "mainmenuScene_friends_",
          .firstRows = kFirstRows,
          .invite = bound(&friendsClass::invite),
          .open = bound(&friendsClass::openChat)});

  // Without a login the perks are drawn over the well and the voice library is left unstarted.
  if (!profile().isLoggedinUser()) return loginPerks(well);
  config_.class_.WEBRTC->initLib();
}

void friendsClass::loginPerks(const Rect& area) {
  const Texture atlas = textures().getTexture("login");
  // Starts 445.5 above the centre so that the whole column sits about the middle of the area. The
  // button takes the origin, the first perk lies at 57.75 + 165 = 222.75 below it and the fifth at
  // 882.75, which is 437.25 below the centre.
  const Group perks = newGroup(group_, area.centre() - Point{0, kPerkStep * 2.7});
  newButton(config_, {.parent = perks,
                      .sheet = atlas,
                      .defaultFrame = "loginup",
                      .overFrame = "logindown",
                      .txt = "Login/Sign-up",
                      .txtFontSize = 65,
                      .onPress = clickSound(),
                      .onRelease = bound([this] { loginClass::create(config_)->loginPoPUp(); })});
  Point at{-kColumnWidth / 2 + 110, kPerkStep * 0.35};
  for (const auto& [icon, text] : kPerks) {
    at.y += kPerkStep;
    atlas.newImageRect(perks, icon, {.at = at});
    newText(config_, perks,
            {.text = text,
             .at = at + Point{100, 0},
             .fontSize = 52,
             .width = kColumnWidth - 230,
             .align = Align::left,
             .anchor = kAnchorLeft});
  }
}

void friendsClass::friends_list(const friendsListParams& params, Callback callback) {
  // Before `create` there is no browser, and the callback is then dropped without running.
  if (browser_) browser_->friends_list(params, std::move(callback));
}

void friendsClass::chatCountFunc() {
  if (browser_) browser_->showUnread();
}

void friendsClass::invite(social::FriendRow& row) {
  browser_->search().setFieldVisible(false);
  inviteToParty(config_, row.entry().uid);
}

void friendsClass::openChat(social::FriendRow& row) {
  if (isLeaving()) return;
  markChatRead(config_, row.entry().uid);
  transitiontoRight(row.entry());
  playSound(AudioManager::ALL_BUTTON);
}

void friendsClass::transitiontoRight(const FriendEntry& entry) {
  // A second tap while the sheet slides away would stack one chat on another.
  if (privateChat::getInstance(config_)) return;
  config_.dismissKeyboard();
  const auto chat = privateChat::new_(config_);
  chat->create({.userdata = entry, .friendsBtn = friendsBtn_});
  chat->positionOfGroup();
  chat->show();
  chat->transitionFromLeftToRight();
  chat->loadMesages();
  // Stops a slide that is still bringing the sheet back, so that two animations do not pull its x
  // in opposite directions.
  slide_.cancel();
  slide_ = animate(friendsGroup_, {.time = kSlideTime,
                                   .x = screenWidth(),
                                   .easing = Easing::outCubic,
                                   .onComplete = [this] { friendsGroup_.setVisible(false); }});
}

void friendsClass::transitiontoLeft() {
  slide_.cancel();
  // The slide out hides the sheet when it completes, so it has to be made visible again before it
  // slides in.
  friendsGroup_.setVisible(true);
  slide_ = animate(friendsGroup_, {.time = kSlideTime, .x = 0, .easing = Easing::outCubic});
}

void friendsClass::transition() {
  // A slide left running would go on moving the sheet away from the x set here.
  slide_.cancel();
  friendsGroup_.setX(0);
  friendsGroup_.setVisible(true);
}

void friendsClass::onLeaving() {
  // Has `onClose` leave `toGameList` alone. If another panel is created while this one slides out,
  // that panel has set the flag to true for itself, and clearing it at the end of this slide would
  // take it away again.
  destroyed_ = true;
  if (browser_) browser_->search().setFieldVisible(false);
  config_.dismissKeyboard();
}

void friendsClass::onClose() {
  // A panel that goes without its slide, as with its scene, must not keep the back key for itself.
  // A panel that takes its place sets the flag again as it is built.
  if (!destroyed_) globals().toGameList = false;
  SlidingPanel::onClose();
}

}  // namespace quibbel
