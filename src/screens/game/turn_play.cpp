/*
 * Runs a turn-based turn from the start overlay to the result. start() hides the controls behind
 * the overlay; the tap brings them back and sets off the role's part: the drawer draws, the
 * watcher sees the replay and its outcome, the guesser can type while the replay runs. Typing
 * comes in through onEdit and goes to the tiles, whose verdict leads to acceptWord or rejectWord.
 * The watcher's outcome, a confirmed word and giving up meet in openResult. The one timer in
 * pending_ serves both the watcher's wait and the wiping of a wrong word.
 */
#include "screens/game/turn_play.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/shape.h"
#include "engine/widgets/text_field.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/canvas/draw_table.h"
#include "screens/game/game_class.h"
#include "screens/game/round.h"
#include "screens/game/turn_header.h"
#include "screens/game/wording.h"
#include "screens/turns/turn_based_class.h"
#include "screens/turns/turn_prompts.h"

namespace quibbel::game {
namespace {

constexpr double kPauseBeforeReplay = 500;
constexpr double kWrongWordTime = 500;
constexpr double kPauseAfterSolving = 1500;
constexpr double kPauseAfterWatching = 1000;

}  // namespace

TurnPlay::TurnPlay(Config& config, gameClass& game, Round& round)
    : Component(config, round),
      game_(game),
      round_(round),
      setup_(round.setup()),
      exits_(config, round, game),
      adHint_(config, round, game.subMainGroup()) {
  PlayerLook opponentLook = PlayerLook::of(opponent());
  opponentLook.random = opponent().showRandom;
  header_ = config.ui.open<TurnHeader>(
      setup_, TurnHeaderParams{.opponent = opponentName(),
                               .opponentLook = opponentLook,
                               .round = roundNumber(),
                               .onSend = bound(&TurnPlay::send),
                               .onGiveUp = bound(&TurnPlay::giveUp),
                               .onBack = bound(&TurnPlay::guessLater),
                               .onSkip = bound([this] { game_.drawing().fastForward(); })});
  if (!setup_.isDrawer) wordToGuessForTurnBased();
}

void TurnPlay::wordToGuessForTurnBased() { tiles_ = config_.ui.open<LetterTiles>(setup_); }

const PlayerDetails& TurnPlay::opponent() const {
  // If neither uid is the user's own, the first entry counts as the opponent.
  const auto& [first, second] = game_.turnBasedUsers();
  return first.uid == profile().getUserID() ? second : first;
}

// The name that came with the role wins unless it is empty or "Guest". After that a known uid
// gives the profile's name in capitals, and without a uid displayName turns both cases into the
// translated "Guest".
std::string TurnPlay::opponentName() const {
  const std::string& given = setup_.role.guesserName;
  if (!given.empty() && given != "Guest") return given;
  const std::string& uid = opponent().uid;
  return uid.empty() ? displayName(config_, given) : upperCase(profile().getUserNameToView(uid));
}

int TurnPlay::roundNumber() const {
  const std::vector<TurnGame> games = profile().getTurnGames();
  const auto found = std::ranges::find(games, game_.game_id(), &TurnGame::game_id);
  // A game absent from the stored list counts as round 1.
  return found == games.end() ? 1 : found->round;
}

void TurnPlay::start() {
  if (setup_.isDrawer) return beforeDrawOrGuess({});
  beforeDrawOrGuess(bound([this] { setup_.isWatching() ? beginWatching() : beginGuessing(); }));
}

void TurnPlay::beforeDrawOrGuess(Callback then) {
  const auto onTap = [this, then = std::move(then)] {
    showControls(true);
    callIfSet(then);
  };
  showControls(false);
  const auto overlay = config_.ui.open<turns::StartOverlay>(round_.group(), setup_, bound(onTap));
  // Hung on the overlay's own group, so it goes when the overlay does.
  header_->addWaitingPanel(overlay->group());
}

void TurnPlay::showControls(bool shown) {
  round_.showControls(shown);
  header_->showSendButton(shown);
}

void TurnPlay::beginGuessing() {
  round_.setKeyBoardVisibility(true);
  round_.focusKeyboard();
  after(kPauseBeforeReplay, [this] { game_.drawing().showOfflineDrawing(); });
}

void TurnPlay::beginWatching() {
  header_->showSkipButton();
  after(kPauseBeforeReplay,
        [this] { game_.drawing().showOfflineDrawing(bound(&TurnPlay::showMydrawingGuessedAnim)); });
}

void TurnPlay::showMydrawingGuessedAnim() {
  const roleParams& role = setup_.role;
  playSound(role.guessOrNot ? AudioManager::INGAME_GUESSED : AudioManager::TRY_AGAIN);
  tiles_->showOutcome(role.guessOrNot);
  header_->showVerdict(role.guessOrNot ? Verdict::right : Verdict::wrong, "Not Guessed!");

  // Whichever comes first, the touch or the timer, takes the other away.
  const Shape catcher = newHitArea(round_.group(), screenCentre(), {screenWidth(), screenHeight()});
  // Runs after this method has returned: it holds `catcher` by value and reads pending_ through
  // `this`, so it finds the timer that is set below.
  const Callback goOn = bound([this, catcher] {
    catcher.remove();
    pending_.cancel();
    openResult(setup_.role.guessOrNot, setup_.role.coinsReward, setup_.role.gw);
  });
  catcher.onTouchEnded(goOn);
  pending_ = after(kPauseAfterWatching, goOn);
}

void TurnPlay::onEdit(const EditEvent& event) {
  if (event.phase == EditPhase::submitted) round_.clearGuess();
  if (event.phase != EditPhase::editing) return;
  // Blanks don't count, so typing one is no deletion: "ca" to "ca " compares 2 with 2 and goes on
  // to fill(). From "cat" to "ca", 2 is less than 3 and the tiles are cut.
  const int length = textLength(withoutBlanks(event.text));
  if (length == 0 || length < textLength(withoutBlanks(event.oldText))) {
    return tiles_->cutTo(event.text);
  }
  const Verdict verdict = tiles_->fill(event.text);
  if (verdict == Verdict::right) acceptWord();
  if (verdict == Verdict::wrong) rejectWord();
}

void TurnPlay::showVerdict(Verdict verdict) {
  // Stops the wipe still due from an earlier wrong word, which would otherwise clear the new
  // verdict.
  pending_.cancel();
  tiles_->setVerdict(verdict);
  header_->showVerdict(verdict);
}

void TurnPlay::acceptWord() {
  playSound(AudioManager::INGAME_GUESSED);
  buttonPress("guessing_turn_ended");
  config_.dismissKeyboard();
  round_.setKeyBoardVisibility(false);
  showVerdict(Verdict::right);
  // The header and tiles already show the word as right, but the result waits for the server; a
  // reply without a true "guessed" turns the verdict to wrong.
  const auto onReply = [this](const Json& reply) {
    if (!reply["guessed"]) return showVerdict(Verdict::wrong);
    // `reply` is captured by value because the reference ends with the handler, before the 1500 ms
    // are over.
    after(kPauseAfterSolving, [this, reply] {
      profile().setTurnBasedFlowCount();
      openResult(true, reply["rewardCoin"].asInt(), reply["gw"].asString());
    });
  };
  networker().request(routes::patternGuessCheck,
                      Json::object({{"t", setup_.role.gw}, {"turnBased", true}}), bound(onReply));
}

void TurnPlay::rejectWord() {
  playSound(AudioManager::TRY_AGAIN);
  showVerdict(Verdict::wrong);
  // Set after showVerdict, which cancels pending_; the other way round the wrong word would stay.
  pending_ = after(kWrongWordTime, [this] {
    showVerdict(Verdict::none);
    tiles_->cutTo("");
    round_.clearGuess();
  });
}

void TurnPlay::openResult(bool guessed, int coinsReward, const std::string& word) {
  turnBasedClass::new_(config_, game_.mainGroup())
      ->turnEndResult({.guessed = guessed,
                       .params = game_.turnBasedUsers(),
                       .coinsReward = coinsReward,
                       .word = word,
                       .game_id = game_.game_id()});
}

void TurnPlay::send() {
  for (const char* event : {"turnBased_drawing_submit", "drawing_turn_ended", "turn_gameEnded"}) {
    analytics().buttonPress(event, game_.turnAnalytics());
  }
  exits_.sendDrawing();
}

void TurnPlay::giveUp() {
  buttonPress("turnBased_giveUpBtn");
  // The result opens only from the popup's callback, with no coins but with the word.
  exits_.giveUpPopup(bound([this] { openResult(false, 0, setup_.role.gw); }));
}

void TurnPlay::guessLater() {
  buttonPress("turnBased_BackBtn");
  exits_.guessLater();
}

}  // namespace quibbel::game
