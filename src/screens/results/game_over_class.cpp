/*
 * Builds the game-over board in two stages. The constructor keeps only the players whose drawing
 * can be shown; create() then lays out the drawings, the return button and either the friends'
 * leaderboard or the Christmas track. The board's own controls lead out through goBack(), or
 * through restartAsVip() once the track has granted premium. Both destroy the screen first and
 * call onReturn_ last.
 */
#include "screens/results/game_over_class.h"

#include "core/scene_names.h"
#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/scene/scene_manager.h"
#include "screens/backdrop.h"
#include "screens/game/game_class.h"
#include "screens/hub/leaderboard.h"
#include "screens/menu/entry.h"
#include "screens/menu/top_bar.h"
#include "screens/popups/account_boxes.h"
#include "screens/popups/popupui_class.h"
#include "screens/popups/share.h"
#include "screens/results/inter_score_board.h"
#include "screens/results/rules.h"
#include "screens/results/score_line.h"
#include "screens/rewards/seasonal_tracks.h"
#include "screens/scenes.h"
#include "screens/social/voice/webrtc.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/saved_drawing.h"
#include "ui/spinner_class.h"
#include "ui/wording.h"

namespace quibbel {
namespace {

constexpr double kBannerHeight = 150;
// From the middle of the room between the banner and the leaderboard.
constexpr Point kHeading{0, -595};
constexpr Point kDrawings{0, -30};
constexpr Point kReturn{0, 570};

constexpr int kColumns = 3;
constexpr Size kCell{326, 480};
// From a cell's middle.
constexpr Point kFrame{0, -85};
constexpr Point kName{0, 150};
constexpr Point kScore{0, 200};
constexpr Point kShare{0, 70};
constexpr double kDrawingShare = 0.8;
constexpr int kNameLimit = 9;

constexpr double kTrackHoldTime = 3000;

}  // namespace

std::shared_ptr<gameOverClass> gameOverClass::new_(Config& config, const gameOverParams& params) {
  // When a board is live, params are ignored.
  if (auto live = getinstance(config)) return live;
  return config.ui.open<gameOverClass>(params);
}

std::shared_ptr<gameOverClass> gameOverClass::getinstance(Config& config) {
  return config.ui.instance<gameOverClass>();
}

gameOverClass::gameOverClass(Config& config, const gameOverParams& params)
    : Screen(config), playerArr_(params.userDetails), atlas_(textures().getTexture("lobby")) {
  if (params.group) params.group.insert(group_);
  profile().setGlobalChatParams({});
  spinnerClass::removeAllInstance(config);
  // Dropping these players here leaves no gaps in the grid and lets addDrawing() show and share a
  // document without looking for the file first.
  std::erase_if(playerArr_, [&config](const PlayerRow& player) {
    return player.uid.empty() || !config.engine.documents().exists(player.drawImage);
  });
  buttonPress("gameover_screen");
}

void gameOverClass::create(ReturnCallback onReturn) {
  // The button doubles as the mark that the board has been built. A second call leaves before it
  // touches onReturn_, so the first callback stays.
  if (returnButton_) return;
  onReturn_ = std::move(onReturn);
  globals().lobbyOpen = true;
  newBackdrop(config_, group_);
  if (const auto panel = entry::getInstance(config_)) panel->bar().adBarGroup.toFront();

  const bool christmas = profile().getChristmasEvent();
  leaderBoardArea_ = hub::addLeaderboardBase(config_, group_);
  const Rect panel = leaderBoardArea_.bounds();
  atlas_.newImageRect(group_, christmas ? "xmastitle" : "leaderboardtitle",
                      {.at = {panel.centre().x, panel.top() + 55}});

  // The room above the leaderboard starts below the banner, or at the top of the screen once ads
  // are removed. With panel.top() at 1500 its middle lies at (150 + 1500) / 2 = 825, or at 750
  // without a banner.
  const double top = profile().getRemoveAdd() ? 0 : kBannerHeight;
  const Point middle{screenCentre().x, (top + panel.top()) / 2};
  newText(config_, group_,
          {.text = "Game Over",
           .at = middle + kHeading,
           .fontSize = 90,
           .color = kSun,
           .outline = kInk});
  addDrawings(middle + kDrawings);
  addReturnButton(middle + kReturn);

  if (christmas) {
    addChristmasTrack();
  } else {
    localLeaderBoard();
  }
  showAccountBox(*popupuiClass::replace(config_));
}

// May be called before create(), when there is no area yet. Like a guest's call, it then does
// nothing.
void gameOverClass::localLeaderBoard() {
  if (!profile().isLoggedinUser() || !leaderBoardArea_) return;
  hub::localLeaderBoard(config_, checkAndCreateFriendsGroup(), leaderBoardArea_.bounds());
}

// The old rows go with their group. If this screen's own group is gone too, no new one is made and
// the caller gets the removed handle. The reference is to the member, which the next call
// replaces.
const Group& gameOverClass::checkAndCreateFriendsGroup() {
  friendsGroup_.remove();
  if (group_) friendsGroup_ = newGroup(group_);
  return friendsGroup_;
}

void gameOverClass::addDrawings(Point at) {
  atlas_.newImageRect(group_, "drawingsboard", {.at = at});
  // Players beyond kMostPlayers are left out.
  const int cells = std::min(static_cast<int>(playerArr_.size()), results::kMostPlayers);
  for (int i = 0; i < cells; ++i) {
    const int column = i % kColumns;
    const int row = i / kColumns;
    // Columns 0, 1 and 2 give x offsets of -326, 0 and 326, and rows 0 and 1 give y offsets of
    // -240 and 240, so two rows are centred on the board. The sixth player, i = 5, lands in column
    // 2 of row 1.
    addDrawing(playerArr_[i], at + Point{(column - 1) * kCell.width, (row - 0.5) * kCell.height},
               i);
  }
}

void gameOverClass::addDrawing(const PlayerRow& player, Point at, int order) {
  const Group cell = newGroup(group_, at);
  const Image frame = atlas_.newImageRect(cell, "drawingframe", {.at = kFrame});
  showSavedDrawing(
      config_, *this,
      {.frame = frame, .document = player.drawImage, .share = kDrawingShare, .order = order});
  const std::string name = results::nameToShow(config_, player.nametoview, player.uid);
  // These params serve both lines. For the score the text, place and colour change, while the
  // width limit and the exemption from translation stay.
  TextParams line{.text = cutName(name, kNameLimit),
                  .at = kName,
                  .maxWidth = frame.width(),
                  .dontTransalte = true};
  newText(config_, cell, line);
  line.text = results::pointsText(config_, player.score);
  line.at = kScore;
  line.color = kSun;
  newText(config_, cell, line);
  // The handler takes its own copy of the document's name, so it doesn't depend on a reference
  // into playerArr_.
  newButton(config_, {.parent = cell,
                      .sheet = atlas_,
                      .defaultFrame = "shareup",
                      .overFrame = "sharedown",
                      .at = kShare,
                      .txt = "Share",
                      .txtFontSize = 44,
                      .onPress = clickSound(),
                      .onRelease = bound([this, document = player.drawImage] {
                        buttonPress("gameover_shareBtn");
                        shareDrawing(config_, document);
                      })});
}

void gameOverClass::addReturnButton(Point at) {
  // Without a live game the lobby is assumed. In a party the frames are "returntopartyup" and
  // "returntopartydown", so the art name must stay the common stem of both.
  const auto game = gameClass::getInstance(config_);
  const bool toParty = game && game->isInParty();
  const std::string art = toParty ? "returntoparty" : "returntolobby";
  returnButton_ = newButton(config_, {.parent = group_,
                                      .sheet = atlas_,
                                      .defaultFrame = art + "up",
                                      .overFrame = art + "down",
                                      .at = at,
                                      .txt = toParty ? "Return to Party" : "Return to Lobby",
                                      .onPress = clickSound(),
                                      .onRelease = bound([this] {
                                        buttonPress("returnToLobby_gameover_screen");
                                        profile().setShowFreeHints(false);
                                        goBack(false);
                                      })});
}

// Has to run after addReturnButton(), whose button it locks. The timer unlocks the button after
// 3000 whatever the track is doing, so the player isn't kept here by it.
void gameOverClass::addChristmasTrack() {
  returnButton_.setEnabled(false);
  if (const auto earlier = christmasClass::getInstance(config_)) earlier->destroy();
  christmasClass::new_(config_, {.group = group_, .leaderBoardArea = leaderBoardArea_})
      ->createChristmas(bound([this] { goBack(true); }), bound(&gameOverClass::grantFreeVip));
  after(kTrackHoldTime, [this] { returnButton_.setEnabled(true); });
}

// The callback comes after destroy(), so whatever it opens doesn't meet this board still live.
void gameOverClass::goBack(bool fromTrack) {
  config_.class_.WEBRTC->destroy();
  profile().setMutedUids({});
  destroy();
  callIfSet(onReturn_, fromTrack);
}

// The profile is changed before the popup opens, and only the restart waits for the player's OK.
void gameOverClass::grantFreeVip() {
  buttonPress("hw_VIP");
  // Two separate switches: getNOAds() is asked before an interstitial, getRemoveAdd() when a
  // layout decides whether to leave room for the banner. Premium needs both.
  profile().setNOAds(true);
  profile().setRemoveAdd(true);
  profile().setIsPremium(true);
  profile().setNewToThisVersion4123(false);
  // The avatar list is replaced as a whole, unlike the tools below, which are added to what is
  // there.
  profile().setavatar(Json::arrayOf(catalogue().getAvatarIds()));
  // The list also holds the colours that the player owns, and those stay.
  Json tools = profile().getDrawTools();
  // A list of red and pen, with pen and brush in the catalogue, becomes red, pen and brush. The
  // test keeps an owned tool from being listed twice.
  for (const std::string& id : catalogue().getToolsIds()) {
    if (!tools.contains(id)) tools.push(id);
  }
  profile().setDrawTools(tools);
  popupuiClass::replace(config_)->okpopup(
      {.headLinetext = "",
       .text = "Congratulations! \n You are now a premium player.",
       .FontSize_text = 60,
       .okFun = bound(&gameOverClass::restartAsVip),
       .msgg = "succesful_subscription"});
  if (const auto panel = entry::getInstance(config_)) panel->updateAvatar();
}

// The current scene decides how premium takes effect. The main menu is removed and opened again,
// so that it is built from the changed profile, while a running game is kept and told to change
// itself. In another scene only the callback follows.
void gameOverClass::restartAsVip() {
  destroy();
  if (const auto board = inter_scoreBoard::getInstance(config_)) board->removeSelf();
  if (isCurrentScene(config_, MAINMENU_SCENE)) {
    config_.engine.scenes().removeScene(MAINMENU_SCENE);
    gotoMainMenu(config_);
  } else if (const auto game = gameClass::getInstance(config_);
             game && isCurrentScene(config_, GAME_SCENE)) {
    game->changeForSubscription();
  }
  // The player leaves by way of the popup and not through the track's own exit, hence false.
  callIfSet(onReturn_, false);
}

bool gameOverClass::checkIsFriend(std::string_view uid) const {
  return findFriend(profile().getfriends().friends, uid) != nullptr;
}

// The flag is cleared here and not in destroy(), so that it also falls when the screen is closed
// in some other way.
void gameOverClass::onClose() {
  globals().lobbyOpen = false;
  Screen::onClose();
}

}  // namespace quibbel
