/*
 * Draws and animates what a reward screen counts up: a counter for each currency, and an
 * experience bar between two stars. A `RewardCounter` raises its total as a count begins and lets
 * the label catch up, so counts that follow one another add up. An `ExperienceBar` works out its
 * end state when it is built and moves there on `fill`; `celebrateLevel` then clears the way for
 * the next level's star. Both start a sound with the movement and end it in the movement's
 * callback.
 */
#include "screens/results/reward_gauges.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "screens/results/rules.h"
#include "ui/counters.h"
#include "ui/effects/bursts.h"
#include "ui/factories.h"

namespace quibbel::results {
namespace {

// Indexed by the value of `Currency`, so the order here must follow that enum.
constexpr const char* kBases[] = {"coinbase", "trophybase", "heartsbase"};
constexpr double kCounterY = 110;
constexpr double kCounterPitch = 345;
constexpr Point kNumberAt{36, 0};
constexpr double kPopTime = 100;
constexpr double kCoinInterval = 100;
constexpr double kHeartInterval = 150;

constexpr double kStarX = 350;
constexpr double kFillTime = 1000;

}  // namespace

RewardCounter::RewardCounter(Screen& screen, Currency currency, int value)
    : Component(screen.config(), screen),
      currency_(currency),
      total_(value),
      group_(newGroup(screen.group())) {
  const int column = static_cast<int>(currency);
  const Image base = textures().getTexture("gameScreen").newImageRect(group_, kBases[column]);
  // Columns 0, 1 and 2 land at -345, 0 and 345 from the middle of the screen. Tall iOS screens
  // push the row down by half the height of its base.
  group_.setPosition({screenCentre().x + (column - 1) * kCounterPitch,
                      kCounterY + (config_.isTallIOS() ? base.height() / 2 : 0)});
  group_.setVisible(false);
  number_ = newText(config_, group_,
                    {.text = std::to_string(value),
                     .at = kNumberAt,
                     .fontSize = 48,
                     .maxWidth = base.width() * 0.58,
                     .dontTransalte = true});
}

// The earlier transition is cancelled first, so a delayed pop that is still waiting cannot enlarge
// the counter after it has settled.
void RewardCounter::scaleTo(double scale, double delay) {
  scaling_.cancel();
  scaling_ = animate(group_, {.time = kPopTime, .delay = delay, .scale = scale});
}

void RewardCounter::add(int amount) {
  total_ = boundedSum(total_, amount);
  number_.setText(std::to_string(total_));
}

// The total moves before the label does. From 100, a count of 20 makes it 120 at once, and a later
// count of 50 goes on to 170. `onDone` may be empty.
void RewardCounter::countOn(int amount, Callback onDone) {
  total_ = boundedSum(total_, amount);
  config_.ui.open<rewardCollectAnim>(effectParams{.at = number_.localToContent({}),
                                                  .collectCoin = currency_ == Currency::coins,
                                                  .collectTrophy = currency_ == Currency::trophies,
                                                  .collectHearts = currency_ == Currency::hearts});
  // `startSound` runs while this callback is being built, so the sound begins with the count; what
  // it returns is kept to end the sound.
  countUp(*this, number_, total_, [endSound = startSound(), onDone = std::move(onDone)] {
    endSound();
    callIfSet(onDone);
  });
}

// Trophies have one sound, stopped through the handle that playing it gave. Coins and hearts
// repeat a short one on a timer, and ending the coins also plays a closing sound.
Callback RewardCounter::startSound() {
  if (currency_ == Currency::trophies) {
    const auto key = AudioManager::REWARD_TROPHY_CREDIT;
    return [this, key, sound = audio().playSound(key, {.volume = 1})] {
      audio().stopLoopingSounds(key, sound);
    };
  }
  const bool coins = currency_ == Currency::coins;
  const Timer chime = every(coins ? kCoinInterval : kHeartInterval,
                            clickSound(coins ? AudioManager::COIN : AudioManager::HEARTS));
  return [this, chime, coins] {
    chime.cancel();
    if (coins) playSound(AudioManager::REWARD_COIN_CREDIT);
  };
}

ExperienceBar::ExperienceBar(Screen& screen, const rewardScreenParams& params, Point at,
                             const char* mask)
    : Component(screen.config(), screen),
      filled_{.playerProgress =
                  std::min<double>(1.0 * params.playProgress + params.addedXp, params.maxProgress),
              .maximumProgress = params.maxProgress,
              .timer = kFillTime},
      group_(newGroup(screen.group(), at)),
      bar_(config_) {
  bar_.addMaskToProgress({.group = group_,
                          .playerProgress = static_cast<double>(params.playProgress),
                          .maximumProgress = static_cast<double>(params.maxProgress),
                          .texture = textures().getTexture("gameScreen"),
                          .backFrameName = "progressbase",
                          .frameName = "progressbar",
                          .maskPath = mask});
  currentStar_ = addStar(-kStarX, params.curLvl);
  nextStar_ = addStar(kStarX, nextLevel(params.curLvl));
}

Group ExperienceBar::addStar(double x, int level) {
  Group star = newGroup(group_, {x, -6});
  textures().getTexture("gameScreen").newImageRect(star, "lvlstar");
  newFigure(config_, star, std::to_string(level), {0, 6}, 52);
  return star;
}

// The sound is stopped before `onDone` runs, so it does not carry over into the next step.
void ExperienceBar::fill(Callback onDone) {
  const auto sound = audio().playSound(AudioManager::EXPERIENCE_FILL, {.volume = 1});
  bar_.updateProgress(filled_, bound([this, sound, onDone = std::move(onDone)] {
                        audio().stopLoopingSounds(AudioManager::EXPERIENCE_FILL, sound);
                        callIfSet(onDone);
                      }));
}

// The star's target of 0 is the middle of the bar's group, where the hidden bar has left room.
void ExperienceBar::celebrateLevel() {
  bar_.setVisibility(false);
  currentStar_.setVisible(false);
  animate(nextStar_, {.time = 400, .delay = 100, .x = 0, .easing = Easing::outQuad});
}

Text newFigure(Config& config, const Group& parent, std::string text, Point at, double fontSize,
               Color color) {
  return newText(config, parent,
                 {.text = std::move(text),
                  .at = at,
                  .fontSize = fontSize,
                  .color = color,
                  .dontTransalte = true});
}

}  // namespace quibbel::results
