/*
 * Runs the panel for a private chat with one friend: a header with the friend's name and buttons,
 * an input bar and the message list. `new_` opens an empty, hidden panel and `create` fills it for
 * a friend; until then the input and the list do not exist, and the methods that use them check
 * for that. Stored lines from `loadMesages` pass through `createMessage`, which turns them into
 * bubbles or notices. Leaving by the back button first unregisters the panel, then slides it out
 * and removes it.
 */
#include "screens/social/chat/private_chat.h"

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "screens/menu/entry.h"
#include "screens/popups/popupui_class.h"
#include "screens/social/chat/chat_input.h"
#include "screens/social/chat/chat_list.h"
#include "screens/social/friends/friend_questions.h"
#include "screens/social/friends/friends_class.h"
#include "screens/social/friends/friendship.h"
#include "screens/social/friends/sheet.h"

namespace quibbel {
namespace {

constexpr double kSlideTime = SlidingPanel::kSlideTime;
// Along the header: from its left end, and then from its right end.
constexpr double kBackX = 90;
constexpr double kPortraitX = 240;
constexpr double kNameX = 328;
constexpr double kInviteInset = 288;
constexpr double kMenuInset = 90;
constexpr double kPortraitSize = 126;
constexpr double kInputRow = 170;

}  // namespace

std::shared_ptr<privateChat> privateChat::new_(Config& config) {
  // Without a menu the panel is opened on an empty group.
  const auto menu = entry::getInstance(config);
  return config.ui.open<privateChat>(menu ? menu->group() : Group());
}

std::shared_ptr<privateChat> privateChat::getInstance(Config& config) {
  return config.ui.instance<privateChat>();
}

privateChat::privateChat(Config& config, const Group& parent)
    : Screen(config, parent), atlas_(textures().getTexture("friends")) {
  group_.setVisible(false);
}

// Defaulted here, where ChatInput and ChatList are complete types, as a unique_ptr needs in order
// to delete them.
privateChat::~privateChat() = default;

void privateChat::create(const privateChatParams& params) {
  // Must be set first: the header is drawn from it, and sending, inviting and filtering lines all
  // go by its uid.
  friend_ = params.userdata;
  // The shift is kept in the globals, not in this panel. A button 160 high gives -40.
  if (profile().getRemoveAdd()) globals().adjustBgY = -params.friendsBtn.height() / 4;
  const social::Sheet sheet = social::addSheet(config_, group_, params.friendsBtn, "topbar_chat");
  addMessageArea(sheet.body);
  addHeader(sheet.bar);
  addHeaderButtons(sheet.bar);
}

void privateChat::addHeader(const Rect& bar) {
  const double y = bar.centre().y;
  const Point face{bar.left() + kPortraitX, y};
  atlas_.newImageRect(group_, "suggestedframe", {.at = face});
  newPortrait(config_, group_, PlayerLook::of(friend_), {.at = face, .size = kPortraitSize});

  const Point left{bar.left() + kNameX, y};
  const Image banner = atlas_.newImageRect(group_, "playernamebanner",
                                           {.at = left - Point{0, 34}, .anchor = kAnchorLeft});
  // A friend without a display name is shown by uid. Names are player data, so they are not
  // translated.
  newText(config_, group_,
          {.text = friend_.nametoview.empty() ? friend_.uid : friend_.nametoview,
           .at = banner.bounds().centre(),
           .fontSize = 48,
           .maxWidth = banner.width() - 40,
           .maxHeight = banner.height(),
           .dontTransalte = true});
  const Image badge = atlas_.newImageRect(group_, "trophycount1",
                                          {.at = left + Point{0, 42}, .anchor = kAnchorLeft});
  newText(config_, group_,
          {.text = std::to_string(friend_.trophies),
           .at = badge.bounds().centre() + Point{22, 0},
           .fontSize = 36,
           .maxWidth = badge.width() - 80,
           .dontTransalte = true});
}

void privateChat::addHeaderButtons(const Rect& bar) {
  const double y = bar.centre().y;
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = "backup",
                      .overFrame = "backdown",
                      .at = {bar.left() + kBackX, y},
                      .onPress = clickSound(),
                      .onRelease = bound([this] {
                        buttonPress("privateChat_backBtn");
                        transitionFromRightToLeft();
                      })});
  inviteButton_ = newButton(config_, {.parent = group_,
                                      .sheet = atlas_,
                                      .defaultFrame = "invitetogameup",
                                      .overFrame = "invitetogamedown",
                                      .at = {bar.right() - kInviteInset, y},
                                      .txt = "Invite to game",
                                      .txtFontSize = 38,
                                      .txtWidth = 200,
                                      .onPress = clickSound(),
                                      .onRelease = bound(&privateChat::invite)});
  menuButton_ = newButton(config_, {.parent = group_,
                                    .sheet = atlas_,
                                    .defaultFrame = "friendsmenuup",
                                    .overFrame = "friendsmenudown",
                                    .at = {bar.right() - kMenuInset, y},
                                    .onRelease = bound([this] {
                                      buttonPress("privateChat_menu");
                                      // `menu_` doubles as the open flag, so this relies on it
                                      // testing false once closeMenu has removed it. The button
                                      // can be tapped while the menu is open because openMenu
                                      // lifts it above the veil.
                                      menu_ ? closeMenu() : openMenu();
                                    })});
}

void privateChat::addMessageArea(const Rect& area) {
  // No `onRelease` is given, so the button always sends. An empty line reaches `send` too and is
  // dropped there.
  input_ = std::make_unique<ChatInput>(
      config_, *this,
      ChatInputParams{.parent = group_,
                      .at = {area.centre().x, area.top() + kInputRow / 2},
                      .width = area.width - 2 * social::kWellMargin,
                      .sheet = atlas_,
                      .boxFrame = "chatbox",
                      .hint = "Type message here..",
                      .onPress = clickSound(AudioManager::CHAT_SEND),
                      .onSend = bound(&privateChat::send)});
  // The input row takes the top 170 of the area, and the well starts `kWellMargin` before that row
  // ends. The list is then fitted to the rectangle that addWell answers, not to the one asked for.
  const double above = kInputRow - social::kWellMargin;
  const Rect well = social::addWell(config_, group_, "chatframe",
                                    {area.x, area.y + above, area.width, area.height - above});
  list_ = std::make_unique<ChatList>(config_, *this, ChatListParams{group_, well});
}

void privateChat::transitionFromLeftToRight() {
  slide_ = animate(
      group_,
      {.time = kSlideTime, .x = 0, .easing = Easing::outCubic, .onCancel = [this] { remove(); }});
}

void privateChat::transitionFromRightToLeft() {
  // Stops a second tap on the back button: once the panel has been forgotten below, it is no
  // longer the registered instance and the rest is skipped.
  if (getInstance(config_).get() != this) return;
  config_.ui.forget<privateChat>();
  config_.dismissKeyboard();
  // The friends panel may not be open, in which case the chat simply slides away.
  if (const auto panel = friendsClass::getInstance(config_)) {
    panel->transitiontoLeft();
    panel->chatCountFunc();
  }
  slide_.cancel();
  slide_ = animate(group_, {.time = kSlideTime,
                            .x = -screenWidth(),
                            .easing = Easing::outCubic,
                            .onComplete = [this] { destroy(); },
                            .onCancel = [this] { remove(); }});
}

// Removal waits one more slide time from this call. When the slide out ends here by itself, the
// panel thus goes two slide times after that slide began.
void privateChat::destroy() {
  slide_.cancel();
  after(kSlideTime, &privateChat::remove);
}

void privateChat::loadMesages() {
  destroyChat();
  // The named variable keeps the table alive for the whole loop. Each line is stacked on top of
  // the one before, so the table's last line ends up highest, and of a long history the list keeps
  // the last lines.
  MsgTable table = profile().getMsgTable();
  for (const PrivateChatLine& line : table[friend_.uid]) createMessage(line);
}

void privateChat::createMessage(const PrivateChatLine& line) {
  // Lines of other conversations are ignored, so a caller may pass in a line without checking whom
  // it belongs to. The test for an empty message also applies to invites and accepted requests,
  // though their notices do not show `msg`.
  if (!list_ || line.msg.empty() || line.uidOfMsgToDisplay != friend_.uid) return;
  // `friendUid` is the receiving side: if the player is A and the friend B, a line with B in it
  // was sent by the player, and one with A came from the friend.
  const bool own = line.friendUid != profile().getUserID();
  if (line.gameInvite || line.reqAccept) return list_->addNotice(noticeFor(line, own));
  const PlayerLook look = own ? PlayerLook::mine(config_) : PlayerLook::of(friend_);
  // Only these three fields of the look are passed on, and the rest keep their defaults. No name
  // is given, as the header already shows it.
  list_->addBubble({.text = line.msg,
                    .own = own,
                    .look = {.uid = look.uid, .avatar = look.avatar, .picture = look.picture}});
}

// Picks the wording by kind and direction; a line marked both as an invite and as an accepted
// request is shown as an invite. The pieces are translated one by one around the name, which stays
// as it is. Spaces at either end do not matter, since the list trims the notice.
std::string privateChat::noticeFor(const PrivateChatLine& line, bool own) const {
  const std::string name = friend_.nametoview.empty() ? " " : friend_.nametoview;
  if (line.gameInvite) {
    return own ? translate("Game invite sent")
               : " " + name + translate(" invited you to join the game ");
  }
  if (!own) return translate("Friend request accepted! Be the first one to say 'HI'");
  // In Japanese the name goes first and the closing piece is left out.
  if (globals().lang == "ja") return name + "  " + translate("You and ");
  return translate("You and ") + "  " + name + translate(" are friends now friends! Say hi ");
}

void privateChat::destroyChat() {
  // Does nothing before `create`, when there is no list yet.
  if (list_) list_->clear();
}

void privateChat::msgScrollViewPosition() {
  if (list_) list_->scrollToTop();
}

void privateChat::setTextFieldVisiblility(bool visible) {
  if (input_) input_->setVisible(visible);
}

void privateChat::send(const std::string& text) {
  buttonPress("mainmenu_privatechat_sendBtn");
  // Adds no bubble itself; lines enter the list through createMessage.
  if (!text.empty()) sendChatLine(config_, friend_.uid, text);
}

void privateChat::invite() {
  buttonPress("privateChat_inviteBtn");
  buttonPress("privateChat_inviteParty");
  // The badge takes its place from the button, so it is drawn before the button is removed. Both
  // happen before the result is known, so the header allows one invite; if inviteToParty answers
  // false, the panel stays open with the badge in it.
  const Image badge = atlas_.newImageRect(group_, "invitesent", {.at = inviteButton_.position()});
  newText(config_, group_,
          {.text = "Invite sent", .at = badge.position(), .maxWidth = badge.width() - 40});
  inviteButton_.remove();
  if (!inviteToParty(config_, friend_.uid)) return;
  remove();
  // The party screen takes the panel's place, unless the party cannot be made.
  if (const auto panel = friendsClass::getInstance(config_)) panel->transition();
}

void privateChat::openMenu() {
  hideTextFeild();
  config_.dismissKeyboard();
  menu_ = newGroup(group_);
  // The veil lies under the card and closes the menu on a tap anywhere beside it.
  newVeil(config_, menu_, kClearVeil).onTouchEnded(bound(&privateChat::closeMenu));
  menuButton_.toFront();
  const Rect button = menuButton_.bounds();
  // The anchor is the card's top right corner: for a button whose bounds end at 1030 and 250, that
  // corner lies at 1044 and 250.
  const Image card = atlas_.newImageRect(
      menu_, "friendmenubase", {.at = {button.right() + 14, button.bottom()}, .anchor = {1, 0}});
  // Without this a tap on the card between its buttons would reach the veil and close the menu.
  card.swallowTouches();

  // Describes a menu button; `art` yields both the frames and the reported name, so "block" gives
  // "blockup", "blockdown" and "mainmenu_privatechat_blockBtn". The outer lambda may capture by
  // reference, as it is used only within openMenu, but the release handler runs later and copies
  // `art` and `ask`.
  const auto choice = [&](const std::string& art, const char* label, double dy, auto ask) {
    return ButtonParams{.parent = menu_,
                        .sheet = atlas_,
                        .defaultFrame = art + "up",
                        .overFrame = art + "down",
                        .at = card.bounds().centre() + Point{0, dy},
                        .txt = label,
                        .txtFontSize = 55,
                        .onRelease = bound([this, art, ask] {
                          buttonPress("mainmenu_privatechat_" + art + "Btn");
                          closeMenu();
                          // closeMenu has just shown the text field again, so it must be hidden
                          // once more for the pop-up.
                          hideTextFeild();
                          ask(*popupuiClass::replace(config_), friend_);
                        })};
  };
  ButtonParams block = choice("block", "Block", -70, blockFriendPopUp);
  block.onPress = clickSound();
  newButton(config_, block);
  newButton(config_, choice("unfriend", "Unfriend", 60, unFriendPopUp));
}

// The way out for the veil, the menu button and both choices. It undoes the hiding of the text
// field in openMenu, so a new way of closing the menu should come through here as well.
void privateChat::closeMenu() {
  menu_.remove();
  config_.dismissKeyboard();
  showTextFeild();
}

}  // namespace quibbel
