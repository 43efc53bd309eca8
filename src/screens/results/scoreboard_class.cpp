/*
 * Shows the score board over a running round, with ways to leave, go back, report, block, befriend
 * and mute. The constructor merges the latest scores and friendships into the player rows and adds
 * the buttons; the rows themselves appear when `CreatePlayerList` is called. The game is looked up
 * anew wherever it is needed, since the board can be open without one. The list of reported
 * players is shared with the report card through a pointer.
 */
#include "screens/results/scoreboard_class.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/backdrop.h"
#include "screens/game/game_class.h"
#include "screens/popups/popupui_class.h"
#include "screens/results/reportplayer_class.h"
#include "screens/results/rules.h"
#include "screens/results/score_line.h"
#include "screens/scenes.h"
#include "screens/social/friends/friendship.h"
#include "screens/social/voice/webrtc.h"
#include "ui/factories.h"
#include "ui/guarded_wait.h"
#include "ui/wording.h"

namespace quibbel {
namespace {

/// From the panel's middle, in panel heights.
struct Layout {
  double title;
  double firstRow;
  double report;
};
// The divisors are floating point on purpose: with whole numbers, -1 / 3 would be 0. Under a
// banner the title sits about 0.37 panel heights above the middle, without one about 0.45.
constexpr Layout kUnderBanner{-1 / 2.7, -1 / 3.2, 1 / 2.7};
constexpr Layout kWithoutBanner{-1 / 2.2, -1 / 3.0, 1 / 3.0};

constexpr double kCornerInset = 130;
constexpr int kNameLimit = 9;

// From a row's right end.
constexpr double kBlockInset = 105;
constexpr double kFriendInset = 260;
// Must cover the insets of both buttons above, as the row uses it to keep the score and the name
// clear of them.
constexpr double kButtonRoom = 290;

const Layout& layoutFor(const ProfileManager& profile) {
  return profile.getRemoveAdd() ? kWithoutBanner : kUnderBanner;
}

/// The wait belongs to the game and not to the board, which the round's end may close meanwhile:
/// the server has let the player go, and would push nothing more. A leave that the server does not
/// answer, or that cannot be sent, leaves all the same: the player has said so, and a server that
/// still counts them in the game lets them go when they are next seen elsewhere.
void leaveGame(Config& config, bool isInParty) {
  config.class_.FIREBASE_ANALYTICS->buttonPress("gameScene_scoreBoard_Leave_YesBtn");
  config.libs.AUDIO_MANAGER->playSound(AudioManager::ALL_BUTTON, {.volume = 1});
  const auto game = gameClass::getInstance(config);
  const auto board = scoreboardClass::getInstace(config);
  // With neither a game nor a board open there is nothing to leave, and no owner for the wait.
  if (!game && !board) return;
  // Looks up the board and the game when it runs, not when it is made, as either may have closed
  // before the reply. It holds no pointer to them, just the config.
  const auto goHome = [&config, isInParty](const Json&) {
    if (isInParty && !config.isSimulator()) config.class_.WEBRTC->destroy();
    if (const auto open = scoreboardClass::getInstace(config)) open->destroy();
    if (const auto running = gameClass::getInstance(config)) running->GameOver();
    gotoMainMenu(config);
  };
  Networker& networker = *config.class_.NETWORKER;
  // Without a connection no request is made, and the player goes home at once.
  if (!networker.isConnected()) return goHome(Json::object());
  // The game is preferred as owner and the board stands in without one. The cast gives both
  // branches a common type.
  Component& owner = game ? static_cast<Component&>(*game) : *board;
  networker.request(routes::forceQuitGame, Json::object(),
                    waitFor(owner, {.onReply = goHome,
                                    .onFailure = [goHome] { goHome(Json::object()); },
                                    .handlesErrors = true,
                                    .showsMessage = false}));
}

}  // namespace

std::shared_ptr<scoreboardClass> scoreboardClass::create(Config& config, scoreBoardParams params) {
  return config.ui.open<scoreboardClass>(std::move(params));
}

std::shared_ptr<scoreboardClass> scoreboardClass::getInstace(Config& config) {
  return config.ui.instance<scoreboardClass>();
}

// A missing report list is created here, so the report card gets a list to share in any case.
// Scores are merged before anything is drawn, and the backdrop goes in ahead of the controls.
scoreboardClass::scoreboardClass(Config& config, scoreBoardParams params)
    : Screen(config), params_(std::move(params)), atlas_(textures().getTexture("scoreboard")) {
  if (params_.group) params_.group.insert(group_);
  if (!params_.reportedList) params_.reportedList = std::make_shared<std::vector<std::string>>();
  takeScores();
  newBackdrop(config, group_);
  addControls();
}

// Turns a share of the panel's height into a point on the screen's middle line; 0 is the panel's
// middle and negative values lie above it. On a screen 1800 high with a panel of 900, -1 / 3 gives
// 1000 - 300 = 700.
Point scoreboardClass::onPanel(double heights) const {
  const Size panel = textures().getTexture("swapWord").getWidthHeight("scoreBoardBg");
  return {screenCentre().x, screenHeight() / 1.8 + heights * panel.height};
}

// A player who is missing from the score list has rank 0 and keeps the score already in the row.
// Friendship is only ever added: a flag that came with the row stays, and a guest has empty lists
// to search.
void scoreboardClass::takeScores() {
  const FriendLists lists = profile().isLoggedinUser() ? profile().getfriends() : FriendLists();
  for (PlayerRow& player : params_.playerslist) {
    if (const int rank = results::rankIn(params_.scores, player.uid)) {
      player.score = params_.scores[rank - 1].score;
    }
    player.isFriend = player.isFriend || findFriend(lists.friends, player.uid);
  }
}

void scoreboardClass::addControls() {
  const Layout& layout = layoutFor(profile());
  // Leave and Close take their height from the title, so the three stay in line in either layout.
  const Point title = onPanel(layout.title);
  results::addBoardTitle(config_, group_, "menutitle", title);
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = "leaveup",
                      .overFrame = "leavedown",
                      .at = {kCornerInset, title.y},
                      .txt = "Leave",
                      .txtFontSize = 46,
                      .onPress = clickSound(),
                      .onRelease = bound(&scoreboardClass::askToLeave)});
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = "close1up",
                      .overFrame = "close1down",
                      .at = {screenWidth() - kCornerInset, title.y},
                      .txt = "Close",
                      .txtFontSize = 46,
                      .onPress = clickSound(AudioManager::CLOSE_BTN),
                      .onRelease = bound(&scoreboardClass::backToRound)});
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = "reportplayerup",
                      .overFrame = "reportplayerdown",
                      .at = onPanel(layout.report),
                      .txt = "Report Player",
                      .txtX = 40,
                      .onPress = clickSound(),
                      .onRelease = bound(&scoreboardClass::openReportCard)});
}

// Can be called again, since the earlier rows are removed first. Equal scores keep the order of
// `playerslist` and still get ranks of their own: 9, 9 and 4 become 1, 2 and 3. Players beyond
// `kMostPlayers` get no row.
void scoreboardClass::CreatePlayerList() {
  playerListGroup_.remove();
  playerListGroup_ = newGroup(group_, onPanel(layoutFor(profile()).firstRow));
  std::vector<PlayerRow> ranked = params_.playerslist;
  std::ranges::stable_sort(ranked, std::greater(), &PlayerRow::score);
  const int rows = std::min(static_cast<int>(ranked.size()), results::kMostPlayers);
  for (int rank = 1; rank <= rows; ++rank) addRow(ranked[rank - 1], rank);
  // The new rows would otherwise lie over the game's ad bar.
  if (const auto game = gameClass::getInstance(config_)) game->adBarGroup().toFront();
}

// Adds a row and the controls that suit it. The look is a copy, so hiding the VIP mark here leaves
// the player's data as it is. Rows hang from the top of the list: with a pitch of 192 the first
// has its middle at 96 and the second at 288.
void scoreboardClass::addRow(const PlayerRow& player, int rank) {
  const bool registered = profile().isLoggedinUser();
  PlayerLook look = PlayerLook::of(player);
  look.vip = false;
  const auto line = config_.ui.open<results::ScoreLine>(results::ScoreLineParams{
      .parent = playerListGroup_,
      .at = {0, (rank - 0.5) * results::kRowPitch},
      .look = look,
      .name = cutName(results::nameToShow(config_, player.nametoview, player.uid), kNameLimit),
      .rank = rank,
      .score = player.score,
      .buttonRoom = registered ? kButtonRoom : 0});
  // Stands before the check below, so in a party guests get the switch too, and the player's own
  // row has one.
  if (params_.isInParty) {
    line->addMuteSwitch("scoreBoard", bound([this] {
                          const auto game = gameClass::getInstance(config_);
                          if (game) game->createCurrentVoiceUsers();
                        }));
  }
  // Guests, and the player's own row, get neither a friend button nor a block button.
  if (!registered || player.uid == profile().getUserID()) return;
  // A request needs an account on the other side as well, so guests are not offered as friends.
  if (!player.isFriend && ProfileManager::isHeLoggedinUser(player.uid)) {
    line->addFriendButton(line->fromRight(kFriendInset), "gameScene_scoreBoard_frndRqstBtn");
  }
  if (!player.isBlocked) {
    addBlockButton(newGroup(line->group(), line->fromRight(kBlockInset)), player.uid);
  }
}

// Also called by `block` to put the button back, so `place` must be empty at that point.
void scoreboardClass::addBlockButton(const Group& place, const std::string& uid) {
  newButton(config_, {.parent = place,
                      .sheet = atlas_,
                      .defaultFrame = "blockup",
                      .overFrame = "blockdown",
                      .txt = "Block",
                      .txtFontSize = 44,
                      .onPress = clickSound(),
                      .onRelease = bound([this, place, uid] { block(place, uid); })});
}

// The button goes before the request starts, which rules out a second tap while it runs. Success
// puts a "blocksent" picture in its place, and failure brings the button back for another try.
void scoreboardClass::block(const Group& place, const std::string& uid) {
  buttonPress("gameScene_scoreBoard_blockBtn");
  place.removeChildren();
  blockPlayer(*this, uid,
              {.onDone = bound([this, place] { atlas_.newImageRect(place, "blocksent"); }),
               .onFailure = bound([this, place, uid] { addBlockButton(place, uid); }),
               .indicator = {.at = place.localToContent({})}});
}

// The game, if there is one, is given the question as well, so it can reach the popup from its
// side. The answer for yes captures the config and the party flag instead of the board, because
// the board may be closed while the question is still open.
void scoreboardClass::askToLeave() {
  buttonPress("gameScene_scoreBoard_LeaveBtn");
  const auto question = popupuiClass::replace(config_);
  if (const auto game = gameClass::getInstance(config_)) game->leaveQuestion = question;
  question->QuitPopUP(
      {.msg = "Do you want to leave the game? You may not get rewards if you leave now.",
       .changeWidth = true,
       .yesFun = [&config = config_,
                  isInParty = params_.isInParty] { leaveGame(config, isInParty); },
       .noFun = bound([this] { buttonPress("gameScene_scoreBoard_Leave_noBtn"); })});
}

void scoreboardClass::backToRound() {
  buttonPress("gameScene_scoreBoard_closeBtn");
  destroy();
  if (const auto game = gameClass::getInstance(config_)) game->focusKeyboard();
}

// A card that is already open is left as it is, and the tap is not logged. The card gets the rows
// with the merged scores, and the shared list lets its reports outlast it.
void scoreboardClass::openReportCard() {
  if (reportplayerClass::getInstance(config_)) return;
  buttonPress("gameScene_scoreBoard_reportBtn");
  reportplayerClass::create(
      config_,
      {.group = group_, .playerslist = params_.playerslist, .reportedList = params_.reportedList})
      ->playersList();
}

// The board may close after the game has gone, so the keyboard is brought back only if a game is
// found.
void scoreboardClass::onClose() {
  Screen::onClose();
  if (const auto game = gameClass::getInstance(config_)) game->setKeyBoardVisibility(true);
}

}  // namespace quibbel
