/*
 * Builds the whole result at once, much of it transparent or beyond the screen's edge, and lets
 * delayed animations bring it in. After a guessed drawing the steps form a chain: the coins count
 * up, then the hearts, then the turn number rises, and only then does Continue appear. Otherwise
 * the word is shown and Continue follows at a fixed time. The totals rest on the amounts read from
 * the profile at construction, and the profile gets each new total when its count has ended.
 * Leaving closes the screen this one was opened on and goes to the main menu.
 */
#include "screens/turns/turn_result.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/audio_manager.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "screens/game/game_class.h"
#include "screens/game/wording.h"
#include "screens/scenes.h"
#include "ui/counters.h"
#include "ui/effects/bursts.h"

namespace quibbel::turns {
namespace {

// As shares of the screen's height.
constexpr double kHeadlineY = 0.195;
constexpr double kPlayersY = 0.47;
constexpr double kCaptionY = 0.62;
constexpr double kLowerRowY = 0.69;
constexpr double kTurnY = 0.79;
constexpr double kContinueY = 0.91;

constexpr double kCountersY = 250;
constexpr double kLineDrop = 50;
constexpr double kTallScreen = 2000;

constexpr Color kGreat{0.988, 0.866, 0.101};
constexpr Color kGoodTry{0.635, 1, 0.988};
constexpr Color kEarnings{0.996, 0.945, 0.054};
constexpr Color kWord{0.25, 1, 0.972};
constexpr Color kOnOrange{0.321, 0.129, 0};
constexpr Color kOnTeal{0, 0.458, 0.458};

// When each step begins.
constexpr double kPlayersAt = 500;
// The players start at 500 and slide for 1000, so the caption begins just as they come to rest.
constexpr double kCaptionAt = 1500;
constexpr double kLowerRowAt = 2000;
// The lower row starts at 2000 and fades in for 500, so the coins begin to count once the rewards
// can be read.
constexpr double kCoinsAt = 2500;
constexpr double kEarlyContinueAt = 3000;

constexpr double kSlideTime = 1000;
constexpr double kStepTime = 500;
constexpr double kPause = 300;
constexpr double kTickSoundTime = 100;
constexpr double kPulse = 1.3;

/// The reward is the server's number, and may be anything.
int withReward(int held, int reward) {
  // The sum is made in 64 bits, as two large ints could overflow before the clamp. Holding 50 with
  // a reward of -80 gives 0, and a sum above INT_MAX gives INT_MAX.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{held} + reward, 0, INT_MAX));
}

}  // namespace

// turn_ is the number shown before the bump: a turnsCount of 5 gives 4, which bumpTurnNumber
// raises to 5. Counts below 2 are treated as 2, so the badge never starts under 1. It reads the
// member params_ because the argument has been moved from by then, which means params_ must stay
// declared ahead of turn_.
TurnResult::TurnResult(Config& config, Screen& screen, turnEndParams params)
    : Screen(config, screen.group()),
      params_(std::move(params)),
      atlas_(textures().getTexture("turnbasedRewards")),
      closeScreen_(screen.bound([&screen] { screen.close(); })),
      coins_(profile().getCoinsCount()),
      powerUps_(profile().getPowerUps()),
      turn_(params_.guessed ? std::max(params_.params.player2Details.turnsCount, 2) - 1 : 1) {
  clearPreviousDrawing();
  playSound(params_.guessed ? AudioManager::INGAME_GUESSED_POPUP
                            : AudioManager::INGAME_NOTGUESSED_POPUP);
  addHeadline();
  createPlayersProfileForTurnEnd();
  const Group caption = addLine(kCaptionY, kLineDrop);
  newText(config, caption,
          {.text = params_.guessed ? "YOU EARNED:" : "The word was", .fontSize = 56});
  reveal(caption, kLineDrop, kCaptionAt);
  addTurnNumber();
  addContinue();
  if (params_.guessed) {
    addEarnings();
    // Only the first link is started here; each later step is started by the end of the one before
    // it, so a long count delays Continue instead of overlapping it.
    after(kCoinsAt, &TurnResult::countCoins);
  } else {
    addWord();
    after(kEarlyContinueAt, &TurnResult::bringInContinue);
  }
}

void TurnResult::clearPreviousDrawing() {
  // The game may no longer exist, in which case there is no canvas to clear.
  if (const auto game = gameClass::getInstance(config_)) {
    game->clearCanvas();
    game->adBarGroup().toFront();
  }
}

// The group starts `drop` above its place, and reveal must be given the same drop to bring it
// there. On a screen 2000 high, a share of 0.62 and a drop of 50 start it at 1190 and end it at
// 1240.
Group TurnResult::addLine(double y, double drop) {
  Group line = newGroup(group_, {screenCentre().x, screenHeight() * y - drop});
  line.setAlpha(0);
  return line;
}

void TurnResult::reveal(const Group& line, double drop, double delay) {
  animate(line, {.time = kStepTime,
                 .delay = delay,
                 .y = line.y() + drop,
                 .alpha = 1,
                 .easing = Easing::outQuad});
}

void TurnResult::addHeadline() {
  const bool guessed = params_.guessed;
  const double drop = screenHeight() / 15;
  const Group top = addLine(kHeadlineY, drop);
  newText(config_, top,
          {.text = guessed ? "THE DRAWING WAS GUESSED CORRECTLY" : "The drawing was not guessed",
           .fontSize = 54,
           .maxWidth = 960});
  // The text is translated before it is put in capitals, so that the lookup gets the English
  // wording as written. The result is final, hence no second translation.
  newText(config_, top,
          {.text = upperCase(translate(guessed ? "Great!" : "Good Try")),
           .at = {0, 135},
           .fontSize = 140,
           .color = guessed ? kGreat : kGoodTry,
           .maxWidth = 960,
           .outline = kInk,
           .dontTransalte = true});
  // Moves like reveal, but over the longer slide time, so that the headline arrives together with
  // the players.
  animate(top, {.time = kSlideTime,
                .delay = kPlayersAt,
                .y = top.y() + drop,
                .alpha = 1,
                .easing = Easing::outQuad});
}

Text TurnResult::addCounter(std::string_view frame, double x, int count) {
  const Image base = textures()
                         .getTexture("gameScreen")
                         .newImageRect(group_, frame, {.at = {x, kCountersY}, .scale = 1.1});
  // The frame is moved before the number is placed, because the number takes its position from the
  // frame.
  if (config_.isIOS() && screenHeight() >= kTallScreen) base.moveBy({0, base.height() / 2});
  return newText(config_, group_,
                 {.text = std::to_string(count),
                  .at = base.position() + Point{base.width() * 0.14, 0},
                  .fontSize = 48,
                  .maxWidth = base.width() * 0.55,
                  .dontTransalte = true});
}

void TurnResult::createPlayersProfileForTurnEnd() {
  addVersus(config_, group_, {screenCentre().x, screenHeight() * kPlayersY});
  addPlayer(params_.params.player1Details, Side::left);
  addPlayer(params_.params.player2Details, Side::right);
}

/// The player rolls in from beyond their own edge of the screen.
void TurnResult::addPlayer(const PlayerDetails& player, Side side) {
  // The sign mirrors one path for both sides. On a screen 1000 wide the left player starts at
  // -250, a quarter of the width beyond the edge, and stops at 250; the right one goes from 1250
  // to 750.
  const double outward = side == Side::left ? -1 : 1;
  const Point outside{screenCentre().x + outward * screenWidth() * 0.75,
                      screenHeight() * kPlayersY};
  const Duellist duellist = newDuellist(config_, group_, player, {.side = side, .at = outside});
  duellist.panel.setRotation(outward * 180);
  // The labels stay hidden during the half turn and appear when the panel stands upright.
  duellist.labels.setVisible(false);
  animate(duellist.panel, {.time = kSlideTime,
                           .delay = kPlayersAt,
                           .x = screenCentre().x + outward * screenWidth() * 0.25,
                           .rotation = 0,
                           .easing = Easing::outCubic,
                           .onComplete = [labels = duellist.labels] { labels.setVisible(true); }});
}

// Sets the two counter texts that countCoins and countHearts write to, so it has to run before the
// counting starts. The counters are visible from the outset with the old amounts, while the row of
// rewards fades in later.
void TurnResult::addEarnings() {
  coinTxt_ = addCounter("coinbase", 214, coins_);
  powerUpTxt_ = addCounter("heartsbase", screenWidth() - 214, powerUps_);

  const Group row = addLine(kLowerRowY, 0);
  const auto add = [&](std::string_view frame, int amount, double x) {
    atlas_.newImageRect(row, frame, {.at = {x, 0}});
    newText(config_, row,
            {.text = std::to_string(amount),
             .at = {x + 80, 0},
             .fontSize = 90,
             .color = kEarnings,
             .anchor = {0, 0.5},
             .maxWidth = 180,
             .dontTransalte = true});
  };
  add("coinreward", params_.coinsReward, -230);
  add("heart", params_.powerUpsReward, 140);
  reveal(row, 0, kLowerRowAt);
}

void TurnResult::addWord() {
  const Group row = addLine(kLowerRowY, 0);
  newText(config_, row,
          {.text = game::displayWord(config_, params_.word),
           .fontSize = 110,
           .color = kWord,
           .maxWidth = 900,
           .outline = kInk,
           .dontTransalte = true});
  reveal(row, 0, kLowerRowAt);
}

void TurnResult::addTurnNumber() {
  const Group line = addLine(kTurnY, kLineDrop);
  const Text label = newText(config_, line, {.text = "TURN :", .at = {-100, 0}, .fontSize = 68});
  // The badge is placed by the label's measured width, which keeps the gap between them the same
  // in every language.
  badge_ = newTurnBadge(config_, line, {label.width() / 2 + 10, 0}, turn_);
  reveal(line, kLineDrop, kLowerRowAt);
}

void TurnResult::addContinue() {
  const bool guessed = params_.guessed;
  continueBtn_ =
      newButton(config_, {.parent = group_,
                          .sheet = atlas_,
                          .defaultFrame = guessed ? "continueorangecontinueup" : "continueup",
                          .overFrame = guessed ? "continueorangedown" : "continuedown",
                          .at = {screenCentre().x, screenHeight() * kContinueY},
                          .txt = "Continue",
                          .txtFontSize = 68,
                          .txtColor = guessed ? kOnOrange : kOnTeal,
                          .onPress = clickSound(),
                          .onRelease = bound(&TurnResult::leave)});
  // Stays transparent until bringInContinue, the last step of both variants.
  continueBtn_.setAlpha(0);
}

// Both counts share sound_, so one must have ended and cancelled its ticking before the other
// begins. That is why the hearts are started from the coins' `next`.
void TurnResult::count(const Text& counter, int target, bool hearts, Callback next) {
  sound_ = every(kTickSoundTime, clickSound(hearts ? AudioManager::HEARTS : AudioManager::COIN));
  config_.ui.open<rewardCollectAnim>(effectParams{.group = group_,
                                                  .at = counter.position() + Point{50, 0},
                                                  .collectCoin = !hearts,
                                                  .collectHearts = hearts});
  countUp(*this, counter, target, bound([this, next = std::move(next)] {
    sound_.cancel();
    next();
  }));
}

void TurnResult::countCoins() {
  const int total = withReward(coins_, params_.coinsReward);
  count(coinTxt_, total, false, [this, total] {
    // The profile changes only now, when the counter has reached the total: 100 coins and a reward
    // of 25 are stored as 125.
    profile().setCoinsCount(total);
    playSound(AudioManager::REWARD_COIN_CREDIT);
    after(kPause, &TurnResult::countHearts);
  });
}

void TurnResult::countHearts() {
  const int total = withReward(powerUps_, params_.powerUpsReward);
  // The database is sent the reward alone, while the profile below is given the total. This
  // happens before the count, so it does not wait for the animation.
  database().updatePowerUps(Json::object({{"powerUps", params_.powerUpsReward}}));
  count(powerUpTxt_, total, true, [this, total] {
    profile().setPowerUps(total);
    after(kPause, &TurnResult::bumpTurnNumber);
  });
}

void TurnResult::bumpTurnNumber() {
  animate(badge_.group, {.time = 2 * kStepTime, .scale = kPulse, .easing = Easing::continuousLoop});
  // The loop swells and shrinks back within 1000, so at 500 the badge is at its largest, and the
  // number changes there. Continue follows at 1500, 500 after the badge has come to rest.
  after(kStepTime, [this] { badge_.number.setText(std::to_string(turn_ + 1)); });
  after(3 * kStepTime, &TurnResult::bringInContinue);
}

void TurnResult::bringInContinue() {
  // The button first swells to 1.3 at half strength, then settles at its normal size and full
  // strength.
  animate(continueBtn_, {.time = kStepTime, .alpha = 0.5, .scale = kPulse, .onComplete = [this] {
                           animate(continueBtn_, {.time = kStepTime, .alpha = 1, .scale = 1});
                         }});
}

void TurnResult::leave() {
  closeScreen_();
  gotoMainMenu(config_,
               {.toGameList = true, .fetchNext = true, .game_id_toCheck = params_.game_id});
}

}  // namespace quibbel::turns
