/*
 * Draws the waiting room and keeps its list of seated players in step with the server's pushes.
 * create builds the fixed parts and works out where the seats go, so it has to run before
 * createPlayers, which both join and leave pushes go through. COUNTDOWN updates the seconds and
 * takes the Leave button away near the end. The lobby ends through PREGAMESTART, which goes on to
 * the game scene, or through leave, which gives up the room or the party; both close it, and
 * onClose undoes the shared state.
 */
#include "screens/hub/lobby_class.h"

#include <algorithm>
#include <utility>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/backdrop.h"
#include "screens/game_scene_params.h"
#include "screens/hub/game_list.h"
#include "screens/hub/leaderboard.h"
#include "screens/hub/lobby_seat.h"
#include "screens/hub/neighbours.h"
#include "screens/menu/entry.h"
#include "screens/popups/popupui_class.h"
#include "screens/social/party/party_class.h"
#include "screens/social/public_chat/global_chat_class.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/sliding_panel.h"
#include "ui/spinner_class.h"

namespace quibbel {
namespace {

// The room that is kept free at the top for the banner, and for a notch.
constexpr double kBannerRoom = 140;
constexpr double kNotchRoom = 70;
// From that edge.
constexpr Point kLeaveAt{148, 96};
// Height below the top edge that is kept for the Leave button; the status line and the seats are
// centred in what lies beneath it.
constexpr double kLeaveRoom = 156;

constexpr double kSeatGap = 24;
constexpr double kSeatRows = 3;
constexpr double kStatusFontSize = 64;
constexpr double kSecondsFontSize = 90;
// A fixed room for the number, so that caption and number keep their places when the digits
// change.
constexpr double kSecondsWidth = 130;

constexpr std::size_t kPlayersToStart = 3;
// In seconds before the start.
constexpr int kTicksFrom = 5;
// At 5 the first tick sounds while the player can still leave; from 4 on the button is hidden.
constexpr int kLeavableUntil = 5;
constexpr int kPartyGameFrom = 3;

}  // namespace

std::shared_ptr<lobbyClass> lobbyClass::new_(Config& config, const lobbyParams& params) {
  const auto live = getinstance(config);
  return live ? live : config.ui.open<lobbyClass>(params);
}

std::shared_ptr<lobbyClass> lobbyClass::getinstance(Config& config) {
  return config.ui.instance<lobbyClass>();
}

void lobbyClass::destroyLive(Config& config) {
  if (const auto lobby = getinstance(config)) lobby->destroy();
}

lobbyClass::lobbyClass(Config& config, const lobbyParams& params)
    : Screen(config, params.group.value_or(config.engine.stage().root())),
      turboMode(params.turboMode),
      atlas_(textures().getTexture("lobby")) {
  spinnerClass::removeAllInstance(config);
}

void lobbyClass::create() {
  globals().lobbyOpen = true;
  group_.removeChildren();
  if (const auto panel = entry::getInstance(config_)) panel->bar().adBarGroup.toFront();
  newBackdrop(config_, group_);
  const double top = topEdge();
  const double bottom = hub::addLeaderboard(config_, group_).top();
  // The status line and the seats are one block, in the middle of the room that is left.
  const double status = atlas_.getWidthHeight("waitingtxt").height;
  const double seats = kSeatRows * seatPitch().height;
  // Leaves equal space above and below the block. With top 140, bottom 1000 and a block 500 high
  // this gives 398: the free room starts at 296 and the block ends at 898, so 102 remains on
  // either side.
  const double blockTop = (top + kLeaveRoom + bottom - status - seats) / 2;
  // Each of the three pitches includes one gap. Moving the centre down by half a gap puts the
  // spare one between the status line and the first row, and the last card ends exactly where the
  // block does.
  seatsCentre_ = {screenCentre().x, blockTop + status + (kSeatGap + seats) / 2};
  backBtn_ = newButton(config_, {.parent = group_,
                                 .sheet = atlas_,
                                 .defaultFrame = "back2up",
                                 .overFrame = "back2down",
                                 .at = kLeaveAt + Point{0, top},
                                 .txt = "Leave",
                                 .onPress = clickSound(AudioManager::CLOSE_BTN),
                                 .onRelease = bound([this] { quit(); })});
  addStatusLine({screenCentre().x, blockTop + status / 2});
}

double lobbyClass::topEdge() const {
  // With the banner on a tall iOS screen the edge is at 210; with neither it is at 0.
  return (profile().getRemoveAdd() ? 0 : kBannerRoom) + (config_.isTallIOS() ? kNotchRoom : 0);
}

void lobbyClass::addStatusLine(Point at) {
  const double room = atlas_.newImageRect(group_, "waitingtxt", {.at = at}).width() * 0.9;
  // This text and the countdown group share one spot, and showStatus decides which of them is
  // seen.
  waitingForPlayer_ =
      newText(config_, group_, {.at = at, .fontSize = kStatusFontSize, .maxWidth = room});
  gameCountText_ = newGroup(group_, at);
  // Moving the caption left by half the number's width centres the pair. A caption 400 wide runs
  // from -265 to 135, and the number's room from there to 265.
  const Text caption = newText(config_, gameCountText_,
                               {.text = "Game starts in",
                                .at = {-kSecondsWidth / 2, 0},
                                .fontSize = kStatusFontSize,
                                .maxWidth = room - kSecondsWidth});
  // The 60 stands only until the first push that is shown replaces it.
  waitingText_ = newText(config_, gameCountText_,
                         {.text = "60",
                          .at = {caption.bounds().right() + kSecondsWidth / 2, 0},
                          .fontSize = kSecondsFontSize,
                          .color = kSun,
                          .maxWidth = kSecondsWidth});
}

void lobbyClass::createPlayers(std::vector<lobbyPlayerDetails> players) {
  players_ = std::move(players);
  playSound(AudioManager::LOBBY_JOIN_LEAVE);
  // Reports one less than the number of players in the list.
  analytics().buttonPress("actn_lobbyScreen", static_cast<int>(players_.size()) - 1);
  showStatus();
  closeScreensBeneath();
  // The seats live in a group of their own, so a redraw can drop them and leave the backdrop,
  // button and texts in place.
  friendsGroup_.remove();
  friendsGroup_ = newGroup(group_);
  // Places without a player get the empty card. Players past the sixth stay in the list but are
  // not drawn.
  for (std::size_t index = 0; index < kLobbySeats; ++index) {
    if (index < players_.size()) {
      config_.ui.open<hub::LobbySeat>(friendsGroup_, seatSpot(index), players_[index]);
    } else {
      atlas_.newImageRect(friendsGroup_, "playerjoining", {.at = seatSpot(index)});
    }
  }
}

bool lobbyClass::isCounting() const {
  // A party counts down whatever its size; otherwise three players are needed.
  return players_.size() >= kPlayersToStart || partyClass::isInParty(config_);
}

void lobbyClass::showStatus() {
  // With two seated the text asks for one more player, with one seated for two.
  const bool oneMore = players_.size() + 1 == kPlayersToStart;
  waitingForPlayer_.setText(translate("Waiting for") + translate(oneMore ? "one" : "two") + ' ' +
                            translate(oneMore ? "more player" : "more players"));
  waitingForPlayer_.setVisible(!isCounting());
  gameCountText_.setVisible(isCounting());
}

Size lobbyClass::seatPitch() const {
  // The empty card's size sets the grid for taken seats too.
  const Size card = atlas_.getWidthHeight("playerjoining");
  return {card.width + kSeatGap, card.height + kSeatGap};
}

Point lobbyClass::seatSpot(std::size_t index) const {
  const Size pitch = seatPitch();
  const std::size_t row = index / 2;
  // Seats fill left to right, two to a row, around the middle row. Index 3 is row 1 on the right,
  // at half a pitch across and 0 down. The row becomes a double before 1 is taken off, as an
  // unsigned 0 would wrap around.
  return seatsCentre_ + Point{(index % 2 == 0 ? -0.5 : 0.5) * pitch.width,
                              (static_cast<double>(row) - 1) * pitch.height};
}

// The corner spot is measured from a card's middle, which is what seatSpot gives.
Point lobbyClass::freeHintsSpot() const { return seatSpot(0) + hub::LobbySeat::kCornerSpot; }

void lobbyClass::closeScreensBeneath() {
  for (const hub::Tab tab : {hub::Tab::friends, hub::Tab::party, hub::Tab::shop}) {
    if (const auto panel = hub::panelOf(config_, tab)) panel->destroy();
  }
  hub::removePrivateChat(config_);
  hub::removeProfileScreen(config_);
  // It lies above every scene, and would hide a party's game from a member who was reading it.
  if (globalChatClass::getInstance(config_)) globalChatClass::closeAndEnableMenu(config_);
}

void lobbyClass::onActorJoin(const Json& player) {
  const auto joining = lobbyPlayerDetails::fromJson(player, profile());
  // A repeated push for someone already seated changes nothing and plays no sound.
  if (std::ranges::count(players_, joining.uid, &lobbyPlayerDetails::uid) > 0) return;
  std::vector<lobbyPlayerDetails> players = players_;
  players.push_back(joining);
  createPlayers(std::move(players));
}

void lobbyClass::onActorLeave(const Json& player) {
  std::vector<lobbyPlayerDetails> players = players_;
  // Those behind the leaver move up one seat. If fewer than three remain outside a party, the
  // waiting text comes back.
  std::erase_if(players,
                [uid = player["uid"].asString()](const auto& seat) { return seat.uid == uid; });
  createPlayers(std::move(players));
}

void lobbyClass::COUNTDOWN(const Json& push) {
  const int seconds = push["t"].asInt();
  if (const auto hub = gameList::getInstance(config_)) hub->removeWoodenBackGround();
  if (seconds <= kPartyGameFrom && partyClass::isInParty(config_)) profile().set_amI_inParty(true);
  if (isCounting()) {
    if (seconds <= kTicksFrom) {
      playSound(AudioManager::ALL_TIMER, profile().getCountDownAudioVolume());
    }
    waitingText_.setText(std::to_string(seconds));
  }
  // This follows the seconds even when the countdown itself is not shown.
  backBtn_.setVisible(seconds >= kLeavableUntil);
}

void lobbyClass::PREGAMESTART() {
  // The question whether to leave must not follow the player into the game, also when another
  // pop-up has opened over it since.
  popupuiClass::destroyCurrent(config_);
  // Emptying the member first means that onClose finds no question to destroy a second time.
  if (const auto question = std::exchange(leaveQuestion_, {}).lock()) question->destroy();
  // The backdrop goes on the stage's root, not into the lobby's group, because it has to outlast
  // the lobby that is closed below.
  const gameSceneParams params{.backGround = newBackdrop(config_, stage().root()),
                               .spinnerObj = spinnerClass::new_(config_, {.scale = 1.2}),
                               .isInParty = partyClass::isInParty(config_)};
  destroy();
  gotoGameScene(config_, params);
}

void lobbyClass::quit(bool reconnected) {
  buttonPress(reconnected ? "lobby_closeOn_reconnect" : "lobby_closeButton");
  if (reconnected) {
    // No press of the Leave button came before this, so the sound has to be played here.
    playSound(AudioManager::ALL_BUTTON);
    return leave();
  }
  const auto question = popupuiClass::replace(config_);
  // Only a weak reference is kept, so a question that has closed by itself is not held alive.
  leaveQuestion_ = question;
  question->QuitPopUP({.msg = "Are you sure you want to leave the game and return to main menu?",
                       .fontSize = 63,
                       .changeWidth = true,
                       .fromLobby = true,
                       .yesFun = bound([this] {
                         // The question closes itself once it has answered.
                         leaveQuestion_.reset();
                         playSound(AudioManager::ALL_BUTTON);
                         // With the reference reset above, the onClose that follows does not
                         // destroy the question while it is still answering.
                         leave();
                       })});
}

void lobbyClass::leave() {
  // Set before closing, so that whatever runs during the close can already see that the player
  // chose to leave.
  wasLeft_ = true;
  destroy();
  profile().setPreviousPartyRoomId();
  profile().setShowFreeHints(false);
  profile().setTempHints(0);
  // In a party leaveParty takes the place of the room request, and the request below is not sent.
  if (partyClass::isInParty(config_)) return partyClass::getInstance(config_)->leaveParty();
  networker().request(routes::leaveRoom, Json::object({{"uid", profile().getUserID()}}));
}

void lobbyClass::onClose() {
  if (const auto question = std::exchange(leaveQuestion_, {}).lock()) question->destroy();
  // Counterpart of the flag that create sets.
  globals().lobbyOpen = false;
  // The cover that the way from a game into the next one puts up goes with the lobby, however it
  // ends: the menu beneath would otherwise take no touch.
  if (const auto hub = gameList::getInstance(config_)) hub->removeWoodenBackGround();
  textures().destroyTexture("lobby");
  Screen::onClose();
}

}  // namespace quibbel
