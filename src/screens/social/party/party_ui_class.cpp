/*
 * Lays out the party screen over the hub and keeps its slots, hint and start button in step with
 * the roster held by `partyClass`. The constructor builds the fixed parts, `addFriendsBtn` draws
 * what depends on the members, and `onArrived` shows the text field once the panel is in place.
 * While it is up, the screen holds the hub's public chat button and marks the hub's tab.
 * `restoreHub` undoes both, from `onLeaving` or, if the panel closes without sliding away, from
 * `onClose`.
 */
#include "screens/social/party/party_ui_class.h"

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "screens/hub/game_list.h"
#include "screens/menu/entry.h"
#include "screens/social/friends/add_friend_to_party_popup.h"
#include "screens/social/party/hint.h"
#include "screens/social/party/member_slots.h"
#include "screens/social/party/party_chat.h"
#include "screens/social/party/party_class.h"
#include "screens/social/public_chat/global_chat_class.h"
#include "screens/social/voice/webrtc.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

constexpr double kWidth = 1000;
/// The public chat's button and its bubble stand between the top bar and the panel.
constexpr double kPublicChatRow = 144;
// A share of the screen's width: on a screen 1080 wide the button stands at x = 108.
constexpr double kPublicChatX = 0.1;
/// Room for the top bar and the tabs where either is missing.
constexpr double kPlainMargin = 200;

// From the panel's top edge, and from its bottom edge.
constexpr double kInputY = 84;
constexpr double kMessagesTop = 162;
constexpr double kStartRow = 190;
constexpr double kStartRise = 104;
constexpr double kGap = 22;

}  // namespace

std::shared_ptr<partyUiClass> partyUiClass::create(Config& config, const Group& group) {
  return config.ui.open<partyUiClass>(group);
}

std::shared_ptr<partyUiClass> partyUiClass::getInstance(Config& config) {
  return config.ui.instance<partyUiClass>();
}

partyUiClass::partyUiClass(Config& config, const Group& group)
    : SlidingPanel(config, group), atlas_(textures().getTexture("party")) {
  globals().toGameList = true;
  audio().stopMusicWithFadeOut();
  if (const auto hub = gameList::getInstance(config_)) {
    hub->showTab(hub::Tab::party, true);
    hub->showTab(hub::Tab::friends, false);
  }
  // The rest of the layout is measured from this rectangle, so it has to be found first.
  const Rect panel = addPanel();
  const double x = screenCentre().x;
  const double slotsTop = panel.bottom() - kStartRow - party::MemberSlots::kHeight;
  const double messagesTop = panel.top() + kMessagesTop;
  // The messages fill what the input row above and the slots below leave over: the panel's height
  // less 162, 22, 190 and the slots' own height.
  const Rect messages{x - kWidth / 2, messagesTop, kWidth, slotsTop - kGap - messagesTop};
  startAt_ = {x, panel.bottom() - kStartRise};

  atlas_.newImageRect(group_, "messagebox",
                      {.at = messages.centre(), .w = messages.width, .h = messages.height});
  chat_ = std::make_unique<party::Chat>(config_, *this, Point{x, panel.top() + kInputY}, messages);
  handAnimation(messages);
  slots_ = std::make_unique<party::MemberSlots>(config_, *this, Point{x, slotsTop},
                                                bound(&partyUiClass::openFriendPicker));
  // Half of the 144 row above the panel's edge puts the button in the middle of that row.
  borrowPublicChatButton(panel.top() - kPublicChatRow / 2);
  if (profile().isLoggedinUser()) config_.class_.WEBRTC->initLib();
}

// The destructor is defined here because the header only declares `Chat` and `MemberSlots`, and
// `unique_ptr` needs the complete types to delete them.
partyUiClass::~partyUiClass() = default;

void partyUiClass::addFriendsBtn(bool warningPending) {
  // The flag is stored before the test for an open panel, so it holds even when nothing is drawn.
  showWarning = warningPending;
  if (!isOpen()) return;
  const auto party = partyClass::getInstance(config_);
  const bool hasCompany = party && party->getNumberOfUsers() > 0;
  slots_->draw(party ? party->GetCurrentPartyDetails() : std::vector<partyMember>());
  addStartButton(hasCompany);
  // The hint invites the player to add friends, and has no use once another member is there.
  if (hasCompany) destroyHandAnim();
}

void partyUiClass::setTextboxVisible(bool visible) { chat_->setInputVisible(visible); }

void partyUiClass::loadMesages() { chat_->loadMesages(); }

void partyUiClass::createMessage(const partyChatMessage& message, bool live) {
  chat_->createMessage(message, live);
}

// The top edge lies one public chat row below the top bar. With neither menu nor hub, a screen
// 1920 high gives a top of 200 + 144 = 344 and a bottom of 1920 - 200 = 1720, so the panel is 1376
// high.
Rect partyUiClass::addPanel() {
  double top = kPlainMargin;
  if (const auto menu = entry::getInstance(config_)) {
    top = menu->bar().topBar.bounds().bottom();
    menu->btnGroup.toFront();
    menu->bar().adBarGroup.toFront();
  }
  top += kPublicChatRow;
  const auto hub = gameList::getInstance(config_);
  const double bottom = hub ? hub->tabsTop() : screenHeight() - kPlainMargin;

  newVeil(config_, group_, 0.75);
  // The picture runs on under the tabs, so that no gap shows between them.
  atlas_.newImageRect(
      group_, "partyframe",
      {.at = {0, top}, .w = screenWidth(), .h = screenHeight() - top, .anchor = kAnchorTopLeft});
  return {0, top, screenWidth(), bottom - top};
}

void partyUiClass::handAnimation(const Rect& area) {
  hint_ = config_.ui.open<party::Hint>(group_, area, bound(&partyUiClass::openFriendPicker));
}

void partyUiClass::destroyHandAnim() { hint_->close(); }

void partyUiClass::borrowPublicChatButton(double y) {
  const auto hub = gameList::getInstance(config_);
  if (!hub) return;
  const Button button = hub->globalChatBtn();
  // This is the hub's own button, not a copy. It must go back through `restoreHub`, or the hub
  // would be left without it.
  group_.insert(button);
  button.setPosition({screenWidth() * kPublicChatX, y});
}

void partyUiClass::addStartButton(bool hasCompany) {
  // The frames and `hasCompany` are fixed when the button is made, so a change of members needs a
  // new button. `showWarning` is read at the tap instead, and can be cleared without a redraw.
  startButton_.remove();
  startButton_ =
      newButton(config_, {.parent = group_,
                          .sheet = atlas_,
                          .defaultFrame = hasCompany ? "startypartyup" : "startypartygray",
                          .overFrame = hasCompany ? "startypartydown" : "startypartygray",
                          .at = startAt_,
                          .txt = "Start Party Game",
                          .txtFontSize = 62,
                          .onRelease = bound([this, hasCompany] {
                            const auto hub = gameList::getInstance(config_);
                            if (hub && hasCompany && !showWarning) hub->startGame();
                          })});
}

void partyUiClass::openFriendPicker() {
  buttonPress("mainmenu_party_addMoreFriends");
  // A player without a life left gets no picker, though the press is still reported.
  if (profile().getLife()["count"].asInt() < 1) return;
  setTextboxVisible(false);
  addFriendToPartypopup::create(config_, {.group = group_.parent()})->friends_list();
}

void partyUiClass::onArrived() { setTextboxVisible(true); }

void partyUiClass::onLeaving() {
  // Another member can start the game while one of these two is open.
  if (globalChatClass::getInstance(config_)) globalChatClass::closeAndEnableMenu(config_);
  if (const auto picker = addFriendToPartypopup::getInstace(config_)) picker->destroy();
  restoreHub();
  slots_->removeHighlight();
  setTextboxVisible(false);
  config_.dismissKeyboard();
}

void partyUiClass::onClose() {
  if (!isLeaving()) {
    // A panel that is sliding away has already been through `onLeaving`, so the hub is not
    // restored twice, and `toGameList` is left as it is.
    restoreHub();
    globals().toGameList = false;
  }
  SlidingPanel::onClose();
}

void partyUiClass::restoreHub() {
  const auto hub = gameList::getInstance(config_);
  if (!hub) return;
  hub->takeBackGlobalChatBtn();
  hub->showTab(hub::Tab::party, false);
}

}  // namespace quibbel
