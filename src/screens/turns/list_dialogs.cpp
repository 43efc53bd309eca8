/*
 * Shows two cards over the list of games, both built on ListDialog, which lays a veil, blocks the
 * list's rows and gives them back on closing. The chooser closes itself before it starts a search,
 * either at once or after a friend has been picked. The deletion question sends its request and
 * closes on the reply. Work that has to outlast a card is tied to the list or captures its own
 * copies, not the card.
 */
#include "screens/turns/list_dialogs.h"

#include "core/firebase.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/hub/game_list.h"
#include "screens/menu/entry.h"
#include "screens/social/friends/add_friend_to_party_popup.h"
#include "screens/turns/match.h"
#include "ui/guarded_wait.h"

namespace quibbel::turns {
namespace {

/// The touch that closes a card must not reach the row under it.
constexpr double kTouchPause = 300;
constexpr double kChoiceY = 140;
constexpr Point kAnswer{205, 210};

// An empty `friendUid` means a game with anybody. The list is told first, then the versus screen
// opens in its searching state.
void startSearch(gameList& hub, const std::string& friendUid = {}) {
  hub.startGame({.turnBasedGame = true, .friendUid = friendUid});
  showSearch(hub.config(), friendUid);
}

}  // namespace

// `releaseRows_` is bound to the list and its timer runs there, because the card itself is gone
// before the 300 ms are over.
ListDialog::ListDialog(Config& config, gameList& hub)
    : Screen(config, entry::getInstance(config)->group()),
      hub_(hub),
      atlas_(textures().getTexture("gameSelection")),
      releaseRows_(
          hub.bound([&hub] { hub.after(kTouchPause, [&hub] { hub.enableTouch = true; }); })) {
  follow(hub);
  // Stays off while the card is open; onClose sets off the timer that turns it on again.
  hub.enableTouch = false;
  newVeil(config, group_).onTouchEnded(bound([this] {
    close();
    entry::getInstance(config_)->bar().toFront();
  }));
  card_ = atlas_.newImageRect(group_, "startgamebase", {.at = screenCentre()});
  // Without this a touch on the card would fall through to the veil and close it.
  card_.swallowTouches();
}

void ListDialog::onClose() {
  releaseRows_();
  Screen::onClose();
}

NewGameChooser::NewGameChooser(Config& config, gameList& hub) : ListDialog(config, hub) {
  card_.onTouchEnded(clickSound());
  addChoice("gamewithrandom", "Quick Game", "Play now with someone new", -kChoiceY,
            hub_.gated(bound(&NewGameChooser::quickTurnGameListener)));
  // The rows are released outside the gated call, so this does not depend on whether the gate lets
  // the choice through.
  addChoice("gamewithfriends", "Play with Friends", "Start a game with your friends", kChoiceY,
            bound([this, pick = hub_.gated(bound(&NewGameChooser::playWithFriends))] {
              releaseRows_();
              pick();
            }));
}

void NewGameChooser::addChoice(const std::string& art, const std::string& title,
                               const std::string& line, double y, Callback action) {
  // `art` names both button frames: "gamewithrandom" gives "gamewithrandomup" and
  // "gamewithrandomdown".
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = art + "up",
                      .overFrame = art + "down",
                      .at = card_.position() + Point{0, y},
                      .txt = title,
                      .txtFontSize = 80,
                      .txtY = -28,
                      .txt2 = line,
                      .txt2FontSize = 40,
                      .txt2Y = 78,
                      .onPress = hub_.onButtonDown(),
                      .onRelease = std::move(action)});
}

void NewGameChooser::quickTurnGameListener() {
  buttonPress("turnBased_quickGameBtnPressed");
  close();
  startSearch(hub_);
}

void NewGameChooser::playWithFriends() {
  buttonPress("turnBased_playWithFriendsBtnPressed");
  close();
  buttonPress("gameList_addMoreFriends");
  // Without profile data the choice ends here, with the card already closed.
  if (!profile().getprofiledata()) return;
  // Bound to the list and capturing it instead of `this`: the card has closed by the time a friend
  // is picked.
  const auto onPicked = hub_.bound(
      [&hub = hub_](const TurnPlayers& players) { startSearch(hub, players.player2Details.uid); });
  const Group panel = entry::getInstance(config_)->group();
  addFriendToPartypopup::create(config_,
                                {.group = panel, .turnBased = true, .turnBasedCb = onPicked})
      ->friends_list();
}

DeleteQuestion::DeleteQuestion(Config& config, gameList& hub, const TurnGame& game,
                               std::function<void(const Json&)> onRemoved)
    : ListDialog(config, hub), game_(game), onRemoved_(std::move(onRemoved)) {
  const double width = card_.width() * 0.86;
  newText(config, group_,
          {.text = "Delete Game?",
           .at = card_.position() - Point{0, 220},
           .fontSize = 100,
           .color = kInk,
           .maxWidth = width});
  newText(config, group_,
          {.text = "All progress and data will be lost.",
           .at = card_.position() - Point{0, 25},
           .fontSize = 68,
           .color = kInk,
           .width = width,
           .maxHeight = 230});
  addAnswer("no", "NO", -kAnswer.x, bound([this] { close(); }));
  addAnswer("yes", "YES", kAnswer.x, bound(&DeleteQuestion::requestDeletion));
}

void DeleteQuestion::addAnswer(const std::string& art, const std::string& label, double x,
                               Callback action) {
  // `art` is also part of the logged event, so "yes" gives "turnBased_deleteGamePopup_yesBtn";
  // renaming a picture would rename the event. The press is logged before the action runs, since
  // that may close the card.
  const auto answer = [this, art, action = std::move(action)] {
    analytics().buttonPress("turnBased_deleteGamePopup_" + art + "Btn",
                            Json::object({{"turnNo", game_.round}}));
    action();
  };
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = art + "up",
                      .overFrame = art + "down",
                      .at = card_.position() + Point{x, kAnswer.y},
                      .txt = label,
                      .onPress = clickSound(),
                      .onRelease = bound(answer)});
}

void DeleteQuestion::requestDeletion() {
  // Captures a copy of the callback and not the card, so that a reply arriving after the card has
  // closed can still update the list. Both fields must be present before the game counts as
  // deleted.
  const auto store = [onRemoved = onRemoved_](const Json& reply) {
    if (reply["gameRemoved"] && reply["game_id"]) onRemoved(reply["game_id"]);
  };
  networker().request(routes::removeThisGameRecord,
                      Json::object({{"uid", profile().getUserID()},
                                    {"sK", profile().getsecretKey()},
                                    {"game_id", game_.game_id}}),
                      waitFor(*this, {.onReply = bound([this] { close(); }), .store = store}));
}

}  // namespace quibbel::turns
