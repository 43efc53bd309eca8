/*
 * Plays one of two timed chains over a skeleton animation. The constructor chooses, and play runs
 * the chosen chain's first step when the idle animation is over. From there the steps schedule one
 * another through delays and the callbacks of the counters and the experience bar, so the order is
 * spread over the methods. The game's chain ends at a button, the level's chain by itself, and
 * both leave through finish.
 */
#include "screens/results/reward_anim.h"

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "screens/backdrop.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/spine_custom.h"
#include "ui/wording.h"

namespace quibbel {
namespace {

using results::Currency;
using results::newFigure;

// From the skeleton's middle.
constexpr Point kPlaceLabel{0, -185};
constexpr Point kPlace{0, -50};
constexpr Point kCoins{-270, 215};
constexpr Point kTrophies{0, 215};
constexpr Point kHearts{270, 215};
constexpr Point kExperienceGain{0, 315};
constexpr Point kExperience{0, 390};
constexpr Point kLevelCoins{-200, 280};
constexpr Point kLevelHearts{200, 280};
constexpr Point kOkay{0, 660};

constexpr double kSettledScale = 1.1;

}  // namespace

std::shared_ptr<rewardAnim> rewardAnim::new_(Config& config, const rewardAnimParams& params,
                                             Callback onClose) {
  return config.ui.open<rewardAnim>(params, std::move(onClose));
}

rewardAnim::rewardAnim(Config& config, const rewardAnimParams& params, Callback onClose)
    : Screen(config),
      params_(params),
      onClose_(std::move(onClose)),
      rewardAnimObj_(addArt()),
      content_(newGroup(group_, params.at.value_or(screenCentre()))),
      coins_(*this, Currency::coins, params.game.myCoinCount),
      trophies_(*this, Currency::trophies, params.game.myTrophyCount),
      hearts_(*this, Currency::hearts, params.myHeartsCount) {
  if (params.group) params.group.insert(group_);
  content_.setScale(params.scale);
  // A game that also brought a new level shows the level only when isreward is false; with
  // isreward set, the game's reward is played.
  if (params.game.isLevelUp && !params.isreward) {
    play("levelup", [this] { showLevelUp(); });
  } else {
    play("reward", [this] { showReward(); });
  }
}

// Runs within the initializer list, before content_ and the counters exist, so it may use only
// params_ and what the base class has set up. Backdrop, veil and skeleton are added in that order,
// bottom first.
std::shared_ptr<spineCustom> rewardAnim::addArt() {
  newBackdrop(config_, group_);
  if (params_.rec) newVeil(config_, group_, 0.4);
  return spineCustom::new_(config_, {.MainGroup = group_,
                                     .name = "reward",
                                     .filePath = "images/spine_assets/rewardAnim/",
                                     .at = params_.at.value_or(screenCentre()),
                                     .scale = params_.scale});
}

// For the mode reward the names are rewardidle, rewardstart and rewardloop. The idle one comes
// first; when it completes, the start one and onStart begin together, and the loop follows.
void rewardAnim::play(const std::string& mode, Callback onStart) {
  const auto loop = [this, mode] {
    rewardAnimObj_->playAnimation({.animation = mode + "loop", .loop = true, .onComplete = [] {}});
  };
  const auto start = [this, mode, loop, onStart = std::move(onStart)] {
    rewardAnimObj_->playAnimation({.animation = mode + "start", .onComplete = bound(loop)});
    onStart();
  };
  rewardAnimObj_->updateWorld();
  rewardAnimObj_->playAnimation({.animation = mode + "idle", .onComplete = bound(start)});
}

// With an icon the figure is smaller and the icon sits 80 above it: at kCoins, (-270, 215), the
// icon is at (-270, 135). Without one the figure takes size 90.
void rewardAnim::addAmount(const std::string& prefix, int amount, Point at, const char* icon) {
  if (icon) {
    textures()
        .getTexture("gameScreen")
        .newImageRect(content_, icon, {.at = at - Point{0, 80}, .scale = 0.7});
  }
  newFigure(config_, content_, prefix + std::to_string(amount), at, icon ? 54 : 90);
}

void rewardAnim::showReward() {
  const rewardScreenParams& game = params_.game;
  analytics().buttonPress("game_reward_anim", Json::object({{"name", "rewardAnim"},
                                                            {"rewardCoins", game.coin},
                                                            {"rewardHearts", params_.hearts},
                                                            {"rewardTrophy", game.trophy},
                                                            {"rewardXp", game.addedXp},
                                                            {"rank", game.rank}}));
  after(500, &rewardAnim::showPlace);
  // Must come later than showPlace, which creates the experience bar that fillExperience fills.
  after(1500, &rewardAnim::fillExperience);
}

void rewardAnim::showPlace() {
  textures()
      .getTexture("gameScreen")
      .newImageRect(content_, "yourplace", {.at = kPlace, .scale = 0.6});
  createText(config_, content_, "You Placed", kPlaceLabel, 48);
  experience_.emplace(*this, params_.game, kExperience, "images/mask/progressbarmask.png");
  content_.insert(experience_->group());
}

void rewardAnim::fillExperience() {
  playSound(AudioManager::RANK);
  newFigure(config_, content_, placeText(config_, params_.game.rank), kPlace, 78, kSun);
  experienceGain_ =
      newFigure(config_, content_, "+" + std::to_string(params_.game.addedXp), kExperienceGain, 48);
  experience_->fill([this] { after(200, &rewardAnim::countCoins); });
}

void rewardAnim::countCoins() {
  addAmount("+ ", params_.game.coin, kCoins, "coins");
  coins_.show();
  coins_.pop(200);
  // The amount won is on screen for 700 ms before the counter starts to take it in.
  after(700, [this] {
    coins_.countOn(params_.game.coin, [this] { after(300, &rewardAnim::countTrophies); });
  });
}

void rewardAnim::countTrophies() {
  coins_.settle(kSettledScale);
  addAmount("+ ", params_.game.trophy, kTrophies, "trophy");
  // The hearts won are drawn along with the trophies, but their counter waits: it appears 50 ms
  // after the trophies are counted and starts counting at 500 ms, in countHearts.
  addAmount(" + ", params_.hearts, kHearts, "heart");
  trophies_.show();
  trophies_.pop(50);
  trophies_.countOn(params_.game.trophy, [this] {
    trophies_.settle(kSettledScale);
    after(50, [this] {
      hearts_.show();
      hearts_.pop();
    });
    after(500, &rewardAnim::countHearts);
  });
}

void rewardAnim::countHearts() {
  hearts_.countOn(params_.hearts, [this] {
    hearts_.settle(kSettledScale);
    after(1000, &rewardAnim::showOkay);
  });
}

void rewardAnim::showOkay() {
  experienceGain_.setVisible(false);
  newButton(config_, {.parent = content_,
                      .sheet = textures().getTexture("gameScreen"),
                      .defaultFrame = "okay2up",
                      .overFrame = "okay2down",
                      .at = kOkay,
                      .txt = "Okay",
                      .onRelease = bound([this] {
                        // Only the first press counts. Without the latch, a second one within the
                        // 100 ms would call setLocalGamesCount again and schedule another finish.
                        if (std::exchange(leaving_, true)) return;
                        buttonPress("okBtn_game_reward");
                        profile().setLocalGamesCount();
                        after(100, &rewardAnim::finish);
                      })});
}

void rewardAnim::showLevelUp() {
  analytics().buttonPress("level_up_reward_anim",
                          Json::object({{"name", "rewardAnim"},
                                        {"rewardCoins", params_.game.coin},
                                        {"rewardHearts", params_.heartLvl},
                                        {"level", params_.levelFromServer}}));
  playSound(AudioManager::MAINMENU_LEVEL_UP);
  coins_.show();
  coins_.pop();
  // The game's hearts go in before the counter shows. With 3 from the game and 5 for the level,
  // add takes the 3 here and countOn takes the 5 in countLevelReward.
  hearts_.add(params_.hearts);
  hearts_.show();
  after(1500, [this] { addAmount("", params_.game.coin, kLevelCoins); });
  after(3000, &rewardAnim::countLevelReward);
}

// The hearts wait for the coins: their count starts in the coins' callback. No button ends this
// chain; finish follows 1500 ms after the last count.
void rewardAnim::countLevelReward() {
  addAmount("", params_.heartLvl, kLevelHearts);
  coins_.countOn(params_.game.coin, [this] {
    hearts_.pop();
    coins_.settle(kSettledScale);
    hearts_.countOn(params_.heartLvl, [this] {
      hearts_.settle(kSettledScale);
      after(1500, &rewardAnim::finish);
    });
  });
}

void rewardAnim::finish() {
  // The callback runs while the screen is still open, and may be empty. Calling removeSelf
  // directly closes the screen without it.
  callIfSet(onClose_);
  removeSelf();
}

}  // namespace quibbel
