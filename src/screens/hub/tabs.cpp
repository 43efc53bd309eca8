/*
 * Draws the tab bar and runs the panels behind it. A touch passes the hub's gate, reaches touch
 * and goes on to the tab's toggle, which clears away the other panels and then opens or closes its
 * own. No record is kept of which panel is open: panelOf is asked each time, since panels can also
 * close from elsewhere. Leaving a party needs the player's consent, so the steps that depend on it
 * are handed on as a callback.
 */
#include "screens/hub/tabs.h"

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "screens/hub/neighbours.h"
#include "screens/popups/popupui_class.h"
#include "screens/shop/shop_class_v2.h"
#include "screens/social/friends/friends_class.h"
#include "screens/social/party/party_cards.h"
#include "screens/social/party/party_class.h"
#include "screens/social/party/party_ui_class.h"
#include "ui/factories.h"
#include "ui/sliding_panel.h"
#include "ui/texture_manager.h"

namespace quibbel::hub {
namespace {

struct TabLook {
  const char* art;
  const char* label;
  double fontSize;
  const char* event;
  /// Its edges, in shares of the screen's width.
  double left;
  double right;
};

// The rows are indexed by the value of Tab and must keep its order. Each right edge is the next
// left edge, so the bar has no holes: on a screen 1000 wide the middle tab runs from 305 to 695.
constexpr TabLook kLooks[] = {
    {"friends", "FRIENDS", 73, "friendsBtn", 0, 0.305},
    {"playwithfriends", "PLAY WITH FRIENDS", 55, "PartyBtn", 0.305, 0.695},
    {"shop", "SHOP", 65, "shopBtn", 0.695, 1},
};

constexpr double kLabelDrop = 44;
constexpr double kLabelMargin = 22;
constexpr double kLabelHeight = 78;
constexpr Point kBadgeInset{50, 14};
constexpr double kFriendsSettleTime = 180;

const TabLook& lookOf(Tab tab) { return kLooks[static_cast<std::size_t>(tab)]; }

}  // namespace

Tabs::Tabs(Config& config, gameList& hub, Group bar, Group panelParent)
    : Component(config, hub),
      hub_(hub),
      btnGroup_(std::move(bar)),
      panelParent_(std::move(panelParent)) {
  // The tabs come before the badges, which are placed by the bounds of the faces and must lie
  // above them.
  for (const Tab tab : {Tab::friends, Tab::party, Tab::shop}) addTab(tab);
  const double badgeY = top() + kBadgeInset.y;
  shopNotIcon_.emplace(config, *this, btnGroup_,
                       Point{faceOf(Tab::shop).up.bounds().left() + kBadgeInset.x, badgeY});
  friendNotificationCount_ =
      CountBadge(config, btnGroup_,
                 {.sheet = textures().getTexture("friends"),
                  .frame = "menunotification",
                  .at = {faceOf(Tab::friends).up.bounds().right() - kBadgeInset.x, badgeY}});
  // Both calls use the badges made just above.
  announceFreeAd();
  friendsCount();
}

void Tabs::addTab(Tab tab) {
  const TabLook& look = lookOf(tab);
  const Texture atlas = textures().getTexture("gameSelection");
  const double width = screenWidth() * (look.right - look.left);
  const auto addFace = [&](const char* state) {
    Image image = atlas.newImageRect(btnGroup_, std::string(look.art) + state,
                                     {.at = {screenWidth() * look.left + width / 2, screenHeight()},
                                      .w = width,
                                      .anchor = kAnchorBottom});
    // Both faces get the same handler, since showTab leaves just one of them visible.
    image.onTouchEnded(hub_.gated(bound([this, tab] { touch(tab); })));
    return image;
  };
  // The faces must be stored before showTab and the label's position read them.
  faces_[static_cast<std::size_t>(tab)] = {addFace("up"), addFace("down")};
  showTab(tab, false);
  newText(config_, btnGroup_,
          {.text = look.label,
           .at = faceOf(tab).up.bounds().centre() + Point{0, kLabelDrop},
           .fontSize = look.fontSize,
           .maxWidth = width - 2 * kLabelMargin,
           .maxHeight = kLabelHeight});
}

double Tabs::top() const { return faceOf(Tab::friends).up.bounds().top(); }

void Tabs::showTab(Tab tab, bool pressed) const {
  faceOf(tab).up.setVisible(!pressed);
  faceOf(tab).down.setVisible(pressed);
}

void Tabs::touch(Tab tab) {
  // The face is read before the toggle changes it: a raised shop tab gives "shopBtn_open", a
  // pressed one "shopBtn_close".
  buttonPress(std::string(lookOf(tab).event) + (faceOf(tab).up.isVisible() ? "_open" : "_close"));
  switch (tab) {
    case Tab::friends:
      return toggleFriends();
    case Tab::party:
      // Party and shop pause the buttons here, while the friends toggle shuts and opens the gate
      // itself.
      hub_.pauseButtons();
      return toggleParty();
    case Tab::shop:
      hub_.pauseButtons();
      return toggleShop();
  }
}

void Tabs::toggleFriends() {
  playSound(AudioManager::ALL_BUTTON);
  removePrivateChat(config_);
  dismiss(Tab::shop);
  // The rest waits for the player's answer if there is a party to leave; on a refusal it never
  // runs.
  afterLeavingParty([this] {
    dismiss(Tab::party);
    if (!panelOf(config_, Tab::friends)) return openFriends();
    // The panel waits as long as a slide takes before it slides away itself.
    hub_.disableEnableButtons(false);
    after(SlidingPanel::kSlideTime, [this] {
      hub_.disableEnableButtons(true);
      closePanel(Tab::friends);
    });
  });
}

void Tabs::openFriends() {
  hub_.disableEnableButtons(false);
  // followPanel sets this back to true once the panel's group is removed.
  hub_.enableTouch = false;
  const auto panel = friendsClass::new_(config_, panelParent_);
  panel->create({.friendsBtn = faceOf(Tab::friends).up});
  panel->friends_list({.frommain = true});
  panel->slideIn();
  // This does not wait for the list: a push can replace that build, and the gate would stay shut.
  after(kFriendsSettleTime, [this] {
    // The panel may have been closed in the meantime, so the tab is pressed only if it is still
    // there.
    pressIfOpen(Tab::friends);
    hub_.disableEnableButtons(true);
  });
  followPanel(Tab::friends);
}

void Tabs::toggleParty(bool closeDirectly) {
  playSound(AudioManager::ALL_BUTTON);
  // The other panels go before the party is looked up, so they are closed whether it opens or
  // closes.
  dismiss(Tab::friends);
  removePrivateChat(config_);
  dismiss(Tab::shop);
  if (panelOf(config_, Tab::party)) return closeParty(closeDirectly);
  const auto screen = partyUiClass::create(config_, panelParent_);
  screen->addFriendsBtn();
  screen->slideIn();
  screen->loadMesages();
  followPanel(Tab::party);
}

void Tabs::toggleShop() {
  setVisible(true);
  playSound(AudioManager::ALL_BUTTON);
  removePrivateChat(config_);
  dismiss(Tab::friends);
  afterLeavingParty([this] {
    dismiss(Tab::party);
    if (panelOf(config_, Tab::shop)) return closePanel(Tab::shop);
    // Opening the shop answers the badge, so it is hidden here and not when the shop closes.
    shopNotIcon_->hide();
    shopClass_v2::create(config_, {.group = panelParent_})->slideIn();
    followPanel(Tab::shop);
  });
}

/// Others close the panels too, the lobby for one, and the tab must come up whoever does.
void Tabs::followPanel(Tab tab) {
  const auto panel = panelOf(config_, tab);
  // A panel that did not open leaves its tab raised.
  if (!panel) return;
  // The friends tab is left out because openFriends presses it after its own, separate delay.
  if (tab != Tab::friends) after(SlidingPanel::kSlideTime, [this, tab] { pressIfOpen(tab); });
  panel->group().onRemoved(bound([this, tab] {
    showTab(tab, false);
    if (tab == Tab::friends) hub_.enableTouch = true;
  }));
}

void Tabs::pressIfOpen(Tab tab) {
  const auto panel = panelOf(config_, tab);
  // A panel that is sliding away is still found by panelOf, so isLeaving is needed to keep its tab
  // up.
  showTab(tab, panel && !panel->isLeaving());
}

/// Makes way for another panel.
void Tabs::dismiss(Tab tab) {
  const auto panel = panelOf(config_, tab);
  if (!panel) return;
  showTab(tab, false);
  tab == Tab::friends ? panel->remove() : panel->destroy();
}

void Tabs::closePanel(Tab tab) {
  showTab(tab, false);
  // The panel may be gone already; the hub is shown again all the same.
  if (const auto panel = panelOf(config_, tab)) panel->destroy();
  hub_.showGameList();
  hub_.enableTouch = true;
}

void Tabs::closeParty(bool directly) {
  showTab(Tab::party, false);
  hub_.enableTouch = true;
  // The direct way asks nothing, does not call leaveParty and does not bring the game list back.
  if (directly) {
    profile().setPreviousPartyRoomId();
    return dismiss(Tab::party);
  }
  afterLeavingParty([this] {
    profile().setPreviousPartyRoomId();
    closePanel(Tab::party);
  });
}

/// Runs `next` at once unless the party screen shows a party, which the player must agree to leave.
void Tabs::afterLeavingParty(Callback next) {
  if (!panelOf(config_, Tab::party) || !partyClass::isInParty(config_)) return next();
  // `next` is moved into the answer, since the question outlives this call.
  const auto yes = [this, next = std::move(next)] {
    leaveParty();
    next();
  };
  const auto no = [this] {
    // closeParty has raised the tab before asking, so a refusal must press it again.
    pressIfOpen(Tab::party);
    hub_.pauseButtons();
  };
  leavePartyOrNot(*popupuiClass::replace(config_),
                  {.msg = "Are you sure you want to leave the party?",
                   .yesFun = bound(yes),
                   .noFun = bound(no)});
  buttonPress("party_exit");
}

void Tabs::leaveParty() {
  // The player's own state is cleared first, and even when there is no live party to notify.
  profile().set_amI_inParty(false);
  profile().setPreviousPartyRoomId();
  profile().setMutedUids({});
  popupuiClass::destroyCurrent(config_);
  if (const auto party = partyClass::getInstance(config_)) {
    party->sendLeaveNotice();
    party->leaveParty();
  }
}

void Tabs::friendsCount() {
  const auto requests = static_cast<int>(profile().getfriends().pending.size());
  // The profile gets the requests alone, the badge the sum: 2 requests and 3 chats show as 5.
  profile().setFriendRequests(requests);
  friendNotificationCount_.setCount(requests + profile().getChatCountForMain());
}

void Tabs::announceFreeAd() {
  for (const bool forHearts : {true, false}) {
    // A missing time becomes 0 and so counts as due. One due reward is enough, whichever kind it
    // is.
    const auto due = static_cast<double>(profile().getNxtAdsTime(forHearts).value_or(0));
    if (due <= runtime_.epochSeconds()) return shopNotIcon_->showNotAnim();
  }
}

}  // namespace quibbel::hub
