/*
 * Runs the screen of one game: it holds the canvas, the DrawTable, the boards and at most one
 * round at a time, and passes server pushes on to whichever is concerned. startRound opens a
 * round, and clearAfterEveryRound closes it and clears the turn's drawing. As round_ is empty
 * between turns, calls meant for a round do nothing then. After a lost connection,
 * beginReconnection supplies the fields to send, and reconnection builds either the score board or
 * the current turn afresh from the reply.
 */
#include "screens/game/game_class.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "screens/backdrop.h"
#include "screens/game/boards.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/game/canvas/draw_table.h"
#include "screens/game/payments.h"
#include "screens/game/reveal.h"
#include "screens/game/round.h"
#include "screens/game/time_extension.h"
#include "screens/game/turbo_mode.h"
#include "screens/popups/popupui_class.h"
#include "screens/results/reportplayer_class.h"
#include "screens/results/scoreboard_class.h"
#include "screens/results/turbo/turbo_game_class.h"

namespace quibbel {
namespace {

constexpr int kTimeUpSecond = 10;
constexpr int kFinalSeconds = 5;

}  // namespace

std::shared_ptr<gameClass> gameClass::new_(Config& config, const gameParams& params) {
  return config.ui.open<gameClass>(params);
}

std::shared_ptr<gameClass> gameClass::getInstance(Config& config) {
  return config.ui.instance<gameClass>();
}

// The boards receive this screen before the constructor's body has run, when canvas_ and drawing_
// are still unset.
gameClass::gameClass(Config& config, const gameParams& params)
    : Screen(config, params.group),
      params_(params),
      standings_(config, params.users),
      canvasLayer_(newGroup(group_)),
      roundLayer_(newGroup(group_)),
      subMainGroup_(newGroup(group_)),
      adBarGroup_(newGroup(params.group)),
      boards_(std::make_unique<game::Boards>(config, *this)) {
  profile().setFaceNGmailIsLive(false);
  profile().setGlobalChatParams({});
  profile().setShowFreeHints(false);
  if (turnBased()) profile().setTempHints(0);
  reportStart();
  addCanvas();
  addAdSpace();
  if (turboMode) game::openTurboOverlay(*this, params.noOfRounds);
}

// Defined here, where the boards and the draw table are complete types, as unique_ptr needs in
// order to delete them.
gameClass::~gameClass() = default;

void gameClass::onClose() {
  spinnerObj.hide();
  Screen::onClose();
  round_.reset();
  profile().setMutedUids({});
  if (const auto card = reportplayerClass::getInstance(config_)) card->destroy();
  // The shared sheet goes last, once the base class has closed the screen that draws from it.
  textures().destroyTexture("gameScreen");
}

void gameClass::reportStart() const {
  if (turnBased()) return analytics().buttonPress("turn_gameStarted", turnAnalytics());
  // The party event gets these holdings as they are. The copy below keeps turboMode out of them.
  const Json holdings = Json::object({{"name", "heartNcoin"},
                                      {"powerUps", profile().getPowerUps()},
                                      {"coins", profile().getCoinsCount()},
                                      {"gamesCount", profile().getGamesCount()}});
  analytics().buttonPress("action_gameStarted", Json(holdings).set("turboMode", false));
  if (isInParty()) analytics().buttonPress("action_party_gameStarted", holdings);
}

Json gameClass::turnAnalytics() const {
  const std::string& first = turnBasedUsers().player1Details.uid;
  const std::string& second = turnBasedUsers().player2Details.uid;
  const auto isPlayer = [&](const std::string& uid) { return uid == first || uid == second; };
  // Either id may be the player's own, so a match of either in the friend list counts, provided
  // that both belong to logged-in users.
  const bool withFriend = ProfileManager::isHeLoggedinUser(first) &&
                          ProfileManager::isHeLoggedinUser(second) &&
                          std::ranges::any_of(profile().getRecentFriendList(), isPlayer);
  return Json::object({{"turnNo", turnBasedUsers().player1Details.turnsCount},
                       {"gameType", withFriend ? "PlayWithFriend" : "Random"}});
}

void gameClass::addCanvas() {
  const auto keepPicture = [this](const std::string& drawImage) {
    if (PlayerRow* mine = standings_.find(profile().getUserID())) mine->drawImage = drawImage;
  };
  canvas_ = drawClass::new_(
      config_, {.group = canvasLayer_, .turnBased = turnBased(), .onSaved = bound(keepPicture)});
  drawing_ = std::make_unique<DrawTable>(config_, *this, canvas_);
}

void gameClass::addAdSpace() {
  if (profile().getRemoveAdd()) return;
  const auto addStrip = [this](std::string_view frame) {
    const Image strip =
        textures()
            .getTexture("gameScreen")
            .newImageRect(
                adBarGroup_, frame,
                {.at = {0, adSpaceHeight_}, .w = screenWidth(), .anchor = kAnchorTopLeft});
    // The next strip starts where this one ends: strips 60 and 100 high stand at 0 and 60 and add
    // up to 160.
    adSpaceHeight_ += strip.height();
  };
  if (config_.isTallIOS()) addStrip("iphone_X");
  addStrip(profile().getUpdatedUserOrNot() ? "adspace2" : "adspace");
}

void gameClass::changeForSubscription() {
  adBarGroup_.removeChildren();
  // The height is zeroed as it is read, so a second call moves nothing. An ad space of 160 gives a
  // first shift of -160.
  const Point up{0, -std::exchange(adSpaceHeight_, 0)};
  canvasLayer_.moveBy(up);
  if (round_) round_->setup().upper.moveBy(up);
}

void gameClass::chooseWord(const Json& push) { boards_->chooseWord(push); }
void gameClass::waitTillSelect(const Json& push) { boards_->waitTillSelect(push); }
void gameClass::removeWordButtons() { boards_->removeWordButtons(); }

void gameClass::createInterScoreBoard(const interScoreOptions& options) {
  boards_->createInterScoreBoard(options);
}

void gameClass::playerWhoGoingtoDraw(const roleParams& role) {
  startRound(role, true);
  analytics().buttonPress("action_drawScreen",
                          Json::object({{"name", "ingame"}, {"round", ""}, {"turboMode", false}}));
}

void gameClass::playerWhoGoingtoGuess(const roleParams& role) {
  startRound(role, false);
  // Five players give 4, so the third guess is logged as " 3/4"; three players or fewer give 2.
  // std::ssize is signed, so an empty list yields -1 here and not a huge number.
  const auto turns = std::max<std::ptrdiff_t>(std::ssize(userDetails()) - 1, 2);
  analytics().buttonPress(
      "action_guessScreen",
      Json::object({{"name", "ingame"},
                    {"round", fmt::format(" {}/{}", ++guess_Screen_Count_, turns)},
                    {"turboMode", false}}));
}

void gameClass::startRound(const roleParams& role, bool isDrawer) {
  if (round_) round_->close();
  imDrawer_ = isDrawer;
  // Comes before the round opens, since a tool palette may be built only after startTurn.
  drawing_->startTurn({.drawer = role.Uid, .word = role.gw, .imDrawer = isDrawer});
  // The word selection that named the drawer may have been lost with the connection.
  const PlayerRow* drawer = standings_.find(role.Uid);
  round_ = config_.ui.open<game::Round>(
      *this, game::RoundParams{.parent = roundLayer_,
                               .role = role,
                               .isDrawer = isDrawer,
                               .drawerName = drawer ? drawer->nametoview : boards_->drawerName(),
                               .canvas = canvas_->area()});
  round_->start();
}

void gameClass::blinkTryToDraw() {
  if (round_) round_->blinkTryToDraw();
}

void gameClass::timer(const Json& push) {
  const int secondsLeft = push["gt"].asInt();
  // Counts of 5 and below leave gameTimer_ alone, so after 12, 6, 5 and 4 it stays at 6.
  // gussedAnimation hands it to revealWord.
  if (secondsLeft > kFinalSeconds) gameTimer_ = secondsLeft;
  playTimerMusic(secondsLeft);
  if (round_) round_->timer(push);
}

void gameClass::playTimerMusic(int secondsLeft) const {
  // Matches a single value, so the music is not started again with each second that follows.
  if (secondsLeft == kTimeUpSecond) {
    audio().playMusic(AudioManager::INGAME_TIMEUP, {.volume = 1});
  } else if (secondsLeft == 1 || secondsLeft == 0) {
    audio().stopMusicWithFadeOut();
  } else if (secondsLeft > kTimeUpSecond && isInParty() &&
             audio().currentMusic() == AudioManager::INGAME_TIMEUP) {
    // In a party the clock has jumped back up, say from 8 to 25, while the warning still plays, so
    // the normal music returns.
    audio().playMusic(AudioManager::IN_GAME_MUSIC, {.volume = 0.8});
  }
}

void gameClass::guessed(const guessLine& line) {
  if (round_) round_->guessed(line);
}

void gameClass::gussedAnimation(const Json& push) {
  setKeyBoardVisibility(false);
  config_.dismissKeyboard();
  if (const auto turbo = turboGameClass::getInstance(config_)) {
    // With a turbo game open, its own announcement takes the place of the revealed word.
    return game::announceOutcome(*turbo, push);
  }
  game::revealWord(config_, push, gameTimer_);
}

void gameClass::clearAfterEveryRound() {
  config_.dismissKeyboard();
  drawing_->clearTurn();
  canvas_->disableDraw();
  // round_ is emptied before close() runs, so anything that close() sets off finds no round here.
  if (const auto round = std::exchange(round_, {})) round->close();
  popupuiClass::destroyCurrent(config_);
  if (const auto question = std::exchange(leaveQuestion, {}).lock()) question->destroy();
}

void gameClass::setRewardDetails(const std::vector<scoreEntry>& scores) {
  myRewards_ = GameRewards::of(config_, scores);
}

Json gameClass::beginReconnection() {
  Json fields = Json::object({{"drawCount", drawing_->drawCount()}});
  if (game_id()) fields.set("game_id", game_id());
  drawing_->awaitResume();
  return fields;
}

void gameClass::reconnection(const Json& reply) {
  // The end-of-game sequence is running, and must not pay its rewards out twice.
  if (boards_->gameHasEnded()) return;
  // Whatever was bought as the connection broke may or may not have been charged.
  game::storeTotals(config_, reply);
  // A turn-based turn has no board to go to, and no way on without its word.
  if (turnBased() && (reply["score"] || !reply["currentGW"])) return;
  // A score means that no turn is running; without one the reply describes the current turn.
  if (reply["score"]) {
    resumeBetweenTurns(reply);
  } else {
    resumeTurn(reply);
  }
  if (reply["currentDrawer"]) GameStateData_setcurrentDrawer(reply["currentDrawer"].asString());
}

void gameClass::resumeBetweenTurns(const Json& reply) {
  // The kept drawing is thrown away, as its turn has ended.
  drawing_->setAside();
  clearAfterEveryRound();
  if (reply["currentGuesser"]) GameStateData_setcurrentGuesser(reply["currentGuesser"].asString());
  const std::vector<scoreEntry> scores = scoreEntry::listFromJson(reply["score"]);
  // The call that opens the board carries no scores, so they and the rewards are stored before it.
  setScore(scores);
  setRewardDetails(scores);
  createInterScoreBoard({.showReward = reply["gameOver"].isTrue()});
}

void gameClass::resumeTurn(const Json& reply) {
  const roleParams role{.Uid = reply["currentDrawer"].asString(),
                        .gw = reply["currentGW"].asString()};
  // Read before clearAfterEveryRound empties round_. The same word is taken to mean that the same
  // turn is still going on; with a different word the extension is not marked as tried.
  const bool extended = round_ && round_->setup().role.gw == role.gw && round_->extension() &&
                        round_->extension()->wasTried();
  // Must come before clearAfterEveryRound, which clears the turn on the DrawTable. What was kept
  // goes back through resume at the end, once startRound has set up the turn.
  const KeptDrawing kept = drawing_->setAside();
  clearAfterEveryRound();
  removeWordButtons();

  if (role.Uid == profile().getUserID()) {
    playerWhoGoingtoDraw(role);
  } else {
    playerWhoGoingtoGuess(role);
    round_->reconnectionHintPos(reply["hintPos"]);
  }
  // The server takes neither a second extension, nor strokes once the word has been guessed.
  if (extended) round_->extension()->markTried();
  if (reply["currentGuesser"]) canvas_->disableDraw();
  GameStateData_setcurrentGuesser();
  drawing_->resume(kept, reply["drawData"]);
}

void gameClass::openMenu() {
  buttonPress("gameScene_scoreboardButton");
  setKeyBoardVisibility(false);
  config_.dismissKeyboard();
  // The scoreboard gets a pointer to this screen's own reportedPlayers rather than a copy,
  // together with the screen that holds them.
  scoreboardClass::create(config_, {.group = mainGroup(),
                                    .playerslist = userDetails(),
                                    .reportedList = {getInstance(config_), &reportedPlayers},
                                    .scores = getScore(),
                                    .isInParty = isInParty()})
      ->CreatePlayerList();
}

void gameClass::setKeyBoardVisibility(bool visible) {
  if (round_) round_->setKeyBoardVisibility(visible);
}

void gameClass::focusKeyboard() {
  if (round_) round_->focusKeyboard();
}

void gameClass::createCurrentVoiceUsers() {
  if (round_) round_->createCurrentVoiceUsers();
}

void gameClass::showPlayArea(bool shown) {
  canvasLayer_.setVisible(shown);
  if (round_) round_->showControls(shown);
}

void gameClass::createBgAfterAllRoundsOver() {
  newBackdrop(config_, subMainGroup_);
  // Added after the backdrop, so that it lies in front. onClose hides it again.
  spinnerObj.show(config_, {.group = subMainGroup_});
}

void gameClass::clearCanvas() { canvas_->clearAll(); }

}  // namespace quibbel
