/*
 * Shows a framed pop-up with a share strip, a search bar and a list of friends, and turns the
 * invite button of a row into a party invitation or the choice of an opponent. The list itself is
 * the browser's work, which reports back through `invite` and `onBuilt`. The number of rows it
 * reports decides whether the info icon shows and whether a tutorial stands in for the list. A tap
 * on the icon swaps the content for the tutorial, and the next one brings it back.
 */
#include "screens/social/friends/add_friend_to_party_popup.h"

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "screens/hub/game_list.h"
#include "screens/social/friends/friend_browser.h"
#include "screens/social/friends/invite_tutorial.h"
#include "screens/social/friends/sheet.h"
#include "screens/social/party/party_ui_class.h"
#include "ui/factories.h"
#include "ui/notice.h"

namespace quibbel {
namespace {

constexpr double kFrameWidth = 1040;
/// Above and below the frame; the banner and the hub's tabs stay clear.
constexpr double kFrameMargin = 225;
// From the top of the frame.
constexpr double kShareY = 185;
constexpr double kSearchY = 350;
constexpr double kColumnWidth = 960;
// Kept free to the right of the search bar for the info icon. While the icon is hidden, the bar is
// extended by the same amount.
constexpr double kInfoRoom = 120;
constexpr double kInfoDrop = 20;
constexpr double kInfoTime = 250;

}  // namespace

std::shared_ptr<addFriendToPartypopup> addFriendToPartypopup::create(
    Config& config, const addFriendToPartyParams& params) {
  return config.ui.open<addFriendToPartypopup>(params);
}

std::shared_ptr<addFriendToPartypopup> addFriendToPartypopup::getInstace(Config& config) {
  return config.ui.instance<addFriendToPartypopup>();
}

addFriendToPartypopup::addFriendToPartypopup(Config& config, addFriendToPartyParams params)
    : Screen(config), params_(std::move(params)), atlas_(textures().getTexture("friends")) {
  // The caller's group becomes the parent, so the pop-up shares its place and visibility.
  params_.group.insert(group_);
  const Rect frame = Rect::around(screenCentre(), {kFrameWidth, screenHeight() - 2 * kFrameMargin});
  // The order matters: the frame is put in first so that the rest lies above it, and the browser
  // must exist before `addInfoControls`, which reaches its search bar through `showInfoIcon`.
  addFrame(frame);
  addBrowser(frame);
  addInfoControls();
  // The back key can close the hub, and then there is nobody to start the game.
  if (const auto hub = gameList::getInstance(config_)) {
    hub->group().onRemoved(bound(&addFriendToPartypopup::destroy));
  }
}

addFriendToPartypopup::~addFriendToPartypopup() = default;

void addFriendToPartypopup::addFrame(const Rect& frame) {
  social::addTypingVeil(config_, group_, 0.4);
  newRect(group_, {.at = frame.centre(), .size = frame.size(), .fill = kDeep, .cornerRadius = 60})
      .setStroke(kGrape, 10);
  const Point top{frame.centre().x, frame.top()};
  const Image title = atlas_.newImageRect(group_, "invitefriendstitle", {.at = top});
  newText(config_, group_,
          {.text = "Invite Friends",
           .at = top - Point{0, 6},
           .fontSize = 60,
           .maxWidth = title.width() - 80});
  newButton(config_, {.parent = group_,
                      .sheet = textures().getTexture("login"),
                      .defaultFrame = "close1up",
                      .overFrame = "close1down",
                      .at = {frame.right() - 70, top.y},
                      .onRelease = bound([this] {
                        buttonPress("addFriendsToParty_closeButton");
                        destroy();
                      })});
}

void addFriendToPartypopup::addBrowser(const Rect& frame) {
  baseGroup_ = newGroup(group_);
  shareY_ = frame.top() + kShareY;
  social::addShareStrip(*this, baseGroup_, {frame.centre().x, shareY_},
                        "Share the game link for your friends to install Quibbel 2",
                        "addFriendsToParty_ShareBtn");
  // The bar is 960 - 120 = 840 wide and its centre moves 60 to the left. It therefore runs from
  // 480 left of the frame's centre to 360 right of it, and the 120 beyond that hold the icon.
  searchArea_ = Rect::around({frame.centre().x - kInfoRoom / 2, frame.top() + kSearchY},
                             {kColumnWidth - kInfoRoom, social::SearchBar::kHeight});
  const double listTop = searchArea_.bottom();
  const Rect well = social::addWell(config_, baseGroup_, "friendsframe",
                                    {frame.x, listTop, frame.width, frame.bottom() - listTop});
  browser_ = std::make_unique<social::FriendBrowser>(
      config_, *this,
      social::FriendBrowserParams{.searchParent = baseGroup_,
                                  .searchArea = searchArea_,
                                  .listParent = baseGroup_,
                                  .listArea = well,
                                  .eventPrefix = "addFriendsToParty_",
                                  .invite = bound(&addFriendToPartypopup::invite),
                                  .onBuilt = bound(&addFriendToPartypopup::onBuilt)});
}

void addFriendToPartypopup::addInfoControls() {
  const double y = searchArea_.centre().y;
  mainInfoIcon_ =
      atlas_.newImageRect(group_, "Infoiconup", {.at = {searchArea_.right() + kInfoRoom - 50, y}});
  // Nothing is listed yet, so the icon stays away until `onBuilt` reports rows.
  showInfoIcon(false);
  mainInfoIcon_.onTap(bound([this] {
    // The event is chosen before the next line runs, because both of its branches flip
    // `shouldHide_`.
    buttonPress(shouldHide_ ? "infoBtn_open" : "infoBtn_close");
    shouldHide_ ? makeInfoTransitionAndHide() : makeTutorialReAppear();
    return true;
  }));
  // Its height is also the place to which the info icon travels: `makeInfoTransitionAndHide` and
  // `playWithFriendsTutorial` read it from here. Moving the button moves them too.
  backBtn_ = newButton(config_, {.parent = group_,
                                 .sheet = atlas_,
                                 .defaultFrame = "backup1",
                                 .overFrame = "backdown1",
                                 .at = {searchArea_.left() + 55, shareY_ + kInfoDrop},
                                 .onPress = clickSound(),
                                 .onRelease = bound([this] {
                                   buttonPress("tutorial_BackBtn");
                                   makeTutorialReAppear();
                                 })});
  backBtn_.setVisible(false);
}

void addFriendToPartypopup::showInfoIcon(bool visible) {
  mainInfoIcon_.setVisible(visible);
  browser_->search().extendBy(visible ? 0 : kInfoRoom);
}

void addFriendToPartypopup::friends_list(const friendsListParams& params, Callback callback) {
  browser_->friends_list(params, std::move(callback));
}

void addFriendToPartypopup::onBuilt(std::size_t rows) {
  showInfoIcon(rows > 0);
  const FriendLists lists = profile().getfriends();
  if (rows > 0 && alreadyCreated_) {
    alreadyCreated_ = false;
    destroyTutorial();
  } else if (rows == 0 && !alreadyCreated_ && lists.friends.empty() && lists.pending.empty()) {
    alreadyCreated_ = true;
    playWithFriendsTutorial(false);
  }
}

void addFriendToPartypopup::invite(social::FriendRow& row) {
  if (params_.turnBased) return pickOpponent(row);
  inviteToParty(config_, row.entry().uid);
}

// The row has already hidden its button when this runs. If a game with this friend exists, the
// button is put back and the pop-up stays open for another choice; otherwise the pop-up closes and
// the pair goes to the caller.
void addFriendToPartypopup::pickOpponent(social::FriendRow& row) {
  if (profile().checkFriendInTurnGames(row.entry().uid)) {
    showGreenPopupWithText(
        config_, {.text = "Game already exists between you and your friend.", .fontSize = 40});
    return row.restoreControl();
  }
  buttonPress("turnBased_playingWithOneOfHisFriends");
  // The player takes the first place, with a turn count of 1 and `draw` set. Of the opponent only
  // the uid is filled in here.
  TurnPlayers players{profile().getPlayerDetails(), {.uid = row.entry().uid}};
  players.player1Details.turnsCount = 1;
  players.player1Details.draw = true;
  destroy();
  // The exchange empties the member before the call, so the callback can't be run a second time,
  // and an unset one is passed over.
  callIfSet(std::exchange(params_.turnBasedCb, nullptr), players);
}

// The flag flips at once, but the back button and the tutorial wait until the icon has arrived.
// The icon climbs from 350 to 185 + 20 = 205 below the frame's top.
void addFriendToPartypopup::makeInfoTransitionAndHide() {
  shouldHide_ = false;
  moveInfoIcon(backBtn_.y(), 0, [this] {
    backBtn_.setVisible(true);
    browser_->search().setFieldVisible(false);
    playWithFriendsTutorial(true);
  });
}

// Serves both the info icon and the back button. The tutorial goes at once, while the search field
// returns only when the content has faded in.
void addFriendToPartypopup::makeTutorialReAppear() {
  shouldHide_ = true;
  moveInfoIcon(searchArea_.centre().y, 1, [this] {
    backBtn_.setVisible(false);
    browser_->search().setFieldVisible(true);
  });
}

void addFriendToPartypopup::moveInfoIcon(double y, double contentAlpha, Callback onArrived) {
  destroyTutorial();
  // A tap can come while an earlier move is still running. Both objects are released from it
  // first, so that two transitions don't pull at the same icon or alpha.
  config_.engine.transitions().cancel(mainInfoIcon_);
  config_.engine.transitions().cancel(baseGroup_);
  animate(baseGroup_, {.time = kInfoTime, .alpha = contentAlpha});
  animate(mainInfoIcon_, {.time = kInfoTime, .y = y, .onComplete = std::move(onArrived)});
}

void addFriendToPartypopup::playWithFriendsTutorial(bool withChanges) {
  destroyTutorial();
  const double y = withChanges ? backBtn_.y() : searchArea_.centre().y + 1.6 * searchArea_.height;
  tutorial_ =
      config_.ui.open<social::InviteTutorial>(group_, Point{screenCentre().x, y}, withChanges);
}

void addFriendToPartypopup::destroyTutorial() {
  if (tutorial_) tutorial_->close();
}

void addFriendToPartypopup::onClose() {
  // The party screen need not be open; if it is, its text box is shown again as the pop-up closes.
  if (const auto party = partyUiClass::getInstance(config_)) party->setTextboxVisible(true);
  Screen::onClose();
}

}  // namespace quibbel
