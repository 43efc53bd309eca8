#include "screens/hub/lobby_class.h"

#include <algorithm>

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
constexpr Point kLeaveAt{150, 100};
constexpr double kStatusDrop = 270;
constexpr double kSeatsDrop = 350;

constexpr double kSeatColumnGap = 24;
constexpr double kMostSeatPitch = 330;
constexpr double kStatusFontSize = 56;
constexpr double kSecondsWidth = 110;

constexpr std::size_t kPlayersToStart = 3;
// In seconds before the start.
constexpr int kTicksFrom = 5;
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
  seatArea_ = {0, top + kSeatsDrop, screenWidth(), bottom - top - kSeatsDrop};
  backBtn_ = newButton(config_, {.parent = group_,
                                 .sheet = atlas_,
                                 .defaultFrame = "back2up",
                                 .overFrame = "back2down",
                                 .at = kLeaveAt + Point{0, top},
                                 .txt = "Leave",
                                 .onPress = clickSound(AudioManager::CLOSE_BTN),
                                 .onRelease = bound([this] { quit(); })});
  addStatusLine({screenCentre().x, top + kStatusDrop});
}

double lobbyClass::topEdge() const {
  return (profile().getRemoveAdd() ? 0 : kBannerRoom) + (config_.isTallIOS() ? kNotchRoom : 0);
}

void lobbyClass::addStatusLine(Point at) {
  const double room = atlas_.newImageRect(group_, "waitingtxt", {.at = at}).width() * 0.9;
  waitingForPlayer_ =
      newText(config_, group_, {.at = at, .fontSize = kStatusFontSize, .maxWidth = room});
  countdownLine_ = newGroup(group_, at);
  const Text caption = newText(config_, countdownLine_,
                               {.text = "Game starts in",
                                .at = {-kSecondsWidth / 2, 0},
                                .fontSize = kStatusFontSize,
                                .maxWidth = room - kSecondsWidth});
  seconds_ = newText(config_, countdownLine_,
                     {.text = "60",
                      .at = {caption.bounds().right() + kSecondsWidth / 2, 0},
                      .fontSize = 72,
                      .color = kSun,
                      .maxWidth = kSecondsWidth});
}

void lobbyClass::createPlayers(std::vector<lobbyPlayerDetails> players) {
  players_ = std::move(players);
  playSound(AudioManager::LOBBY_JOIN_LEAVE);
  analytics().buttonPress("actn_lobbyScreen", static_cast<int>(players_.size()) - 1);
  showStatus();
  closeScreensBeneath();
  seats_.remove();
  seats_ = newGroup(group_);
  for (std::size_t index = 0; index < kLobbySeats; ++index) {
    if (index < players_.size()) {
      config_.ui.open<hub::LobbySeat>(seats_, seatSpot(index), players_[index]);
    } else {
      atlas_.newImageRect(seats_, "playerjoining", {.at = seatSpot(index)});
    }
  }
}

bool lobbyClass::isCounting() const {
  return players_.size() >= kPlayersToStart || partyClass::isInParty(config_);
}

void lobbyClass::showStatus() {
  const bool oneMore = players_.size() + 1 == kPlayersToStart;
  waitingForPlayer_.setText(translate("Waiting for") + translate(oneMore ? "one" : "two") + ' ' +
                            translate(oneMore ? "more player" : "more players"));
  waitingForPlayer_.setVisible(!isCounting());
  countdownLine_.setVisible(isCounting());
}

Point lobbyClass::seatSpot(std::size_t index) const {
  const double across = (atlas_.getWidthHeight("playerjoining").width + kSeatColumnGap) / 2;
  const double pitch = std::min(seatArea_.height / 3, kMostSeatPitch);
  const std::size_t row = index / 2;
  return seatArea_.centre() +
         Point{index % 2 == 0 ? -across : across, (static_cast<double>(row) - 1) * pitch};
}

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
  if (std::ranges::count(players_, joining.uid, &lobbyPlayerDetails::uid) > 0) return;
  std::vector<lobbyPlayerDetails> players = players_;
  players.push_back(joining);
  createPlayers(std::move(players));
}

void lobbyClass::onActorLeave(const Json& player) {
  std::vector<lobbyPlayerDetails> players = players_;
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
    seconds_.setText(std::to_string(seconds));
  }
  backBtn_.setVisible(seconds >= kLeavableUntil);
}

void lobbyClass::PREGAMESTART() {
  // The question whether to leave must not follow the player into the game.
  popupuiClass::destroyCurrent(config_);
  const gameSceneParams params{.backGround = newBackdrop(config_, stage().root()),
                               .spinnerObj = spinnerClass::new_(config_, {.scale = 1.2}),
                               .isInParty = partyClass::isInParty(config_)};
  destroy();
  gotoGameScene(config_, params);
}

void lobbyClass::quit(bool reconnected) {
  buttonPress(reconnected ? "lobby_closeOn_reconnect" : "lobby_closeButton");
  if (reconnected) return leave();
  popupuiClass::replace(config_)->QuitPopUP(
      {.msg = "Are you sure you want to leave the game and return to main menu?",
       .fontSize = 63,
       .changeWidth = true,
       .fromLobby = true,
       .yesFun = bound([this] {
         wasLeft_ = true;
         leave();
       })});
}

void lobbyClass::leave() {
  playSound(AudioManager::ALL_BUTTON);
  destroy();
  profile().setPreviousPartyRoomId();
  profile().setShowFreeHints(false);
  profile().setTempHints(0);
  if (const auto party = partyClass::getInstance(config_)) {
    if (party->isInParty()) return party->leaveParty();
    // A party that has opened its room to strangers still talks in it.
    party->joinAudioConv();
  }
  networker().request(routes::leaveRoom, Json::object({{"uid", profile().getUserID()}}));
}

void lobbyClass::onClose() {
  globals().lobbyOpen = false;
  textures().destroyTexture("lobby");
  Screen::onClose();
}

}  // namespace quibbel
