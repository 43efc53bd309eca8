/*
 * Plays the end of a game as a chain of timed steps, where the finish of one step starts the next:
 * coins, trophies, experience, and then either the Continue button or, on a level-up, a second
 * count of coins followed by hearts. The constructor builds the panels and starts the chain; after
 * that, control passes on through callbacks and `after` delays. The counters hold the running
 * totals, while this screen holds the prizes in the middle panel and decides the order. `onClose_`
 * runs from the Continue button, which appears at the end of the chain.
 */
#include "screens/results/reward_anim2.h"

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "screens/backdrop.h"
#include "screens/results/rules.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/wording.h"

namespace quibbel {
namespace {

using results::Currency;
using results::newFigure;

// From the middle of the screen.
constexpr Point kBanner{0, -620};
constexpr Point kPlace{0, -340};
constexpr Point kRewards{0, 70};
constexpr Point kExperience{0, 495};
constexpr Point kContinue{0, 730};

// Two prizes stand half a pitch to either side of the middle, at -140 and 140; three stand at
// -280, 0 and 280.
constexpr double kPrizePitch = 280;
constexpr double kCaptionLift = 135;
constexpr Color kBonusGreen = Color::hex(0x5CF29A);

constexpr double kPopScale = 1.2;
constexpr double kPopTime = 100;
constexpr double kStepPause = 500;
constexpr double kLeaveDelay = 100;

}  // namespace

std::shared_ptr<rewardAnim2> rewardAnim2::new_(Config& config, const rewardScreenParams& params,
                                               Callback onClose) {
  return config.ui.open<rewardAnim2>(params, std::move(onClose));
}

std::shared_ptr<rewardAnim2> rewardAnim2::getInstance(Config& config) {
  return config.ui.instance<rewardAnim2>();
}

// Members are built in the order of their declaration, so the backdrop enters `group_` before the
// experience bar and the counters, and the panels from the body come after those. The counters
// start from what the player had before the game, which is why the count has to add the winnings.
rewardAnim2::rewardAnim2(Config& config, const rewardScreenParams& params, Callback onClose)
    : Screen(config),
      params_(params),
      onClose_(std::move(onClose)),
      atlas_(textures().getTexture("gameScreen")),
      backdrop_(newBackdrop(config, group_)),
      experience_(*this, params, screenCentre() + kExperience, "images/mask/levelmask.jpg"),
      coins_(*this, Currency::coins, params.myCoinCount),
      trophies_(*this, Currency::trophies, params.myTrophyCount),
      hearts_(*this, Currency::hearts, params.powerUpsCount) {
  analytics().buttonPress("game_reward_anim", Json::object({{"name", "rewardAnim"},
                                                            {"rewardCoins", params.coin},
                                                            {"rewardTrophy", params.trophy},
                                                            {"rewardXp", params.addedXp},
                                                            {"rank", params.rank}}));
  addPanels();
  after(kStepPause, [this] { countCoins(params_.coin, [this] { countTrophies(); }); });
}

// The panel starts at 1.2 times its size and shrinks to full size, as if it landed. The caller
// gets the group at once, so what it adds straight away shrinks along with the frame.
Group rewardAnim2::addPanel(std::string_view frame, Point offset) {
  Group panel = newGroup(group_, screenCentre() + offset);
  atlas_.newImageRect(panel, frame);
  panel.setScale(kPopScale);
  animate(panel, {.time = kPopTime, .delay = 10, .scale = 1});
  return panel;
}

// The prizes are made here but stay hidden, so the counting steps can rely on their groups and
// labels being there.
void rewardAnim2::addPanels() {
  newText(config_, addPanel("rewardbanner", kBanner),
          {.text = inCapitals(translate("Congratulations!")),
           .at = {0, -8},
           .fontSize = 72,
           .maxWidth = 690,
           .dontTransalte = true});

  const Group place = addPanel("yourplace", kPlace);
  createText(config_, place, "You Placed", {0, -92}, 52);
  // The panel has landed by 10 + 100 = 110, so at 160 the place appears on a panel at rest.
  after(160, [this, place] {
    playSound(AudioManager::RANK);
    newFigure(config_, place, placeText(config_, params_.rank), {0, 36}, 140, kSun);
  });

  rewardsPanel_ = addPanel("rewardslot", kRewards);
  createText(config_, rewardsPanel_, "Your Rewards", {0, -145}, 52);
  coinPrize_ = addPrize("coins", params_.coin, -kPrizePitch / 2);
  trophyPrize_ = addPrize("trophy", params_.trophy, kPrizePitch / 2);
  // Made without regard to a level-up, but shown only by `countHearts`. Its spot is already the
  // right one for a row of three.
  heartPrize_ = addPrize("heart", params_.powerUpsLvl, kPrizePitch);
}

// `x` counts from the middle of the rewards panel, whose group is the parent, so `rewardsPanel_`
// must be set first.
rewardAnim2::Prize rewardAnim2::addPrize(std::string_view icon, int amount, double x) {
  const Group group = newGroup(rewardsPanel_, {x, 40});
  group.setVisible(false);
  atlas_.newImageRect(group, icon, {.at = {0, -45}});
  return {group, newFigure(config_, group, "+" + std::to_string(amount), {0, 80}, 68)};
}

// A prize already on show is left alone. This lets `countCoins` run again for the level bonus
// without the coins springing in a second time.
void rewardAnim2::reveal(const Prize& prize) {
  if (prize.group.isVisible()) return;
  prize.group.setVisible(true);
  prize.group.setScale(0.5);
  animate(prize.group, {.time = 250, .scale = 1, .easing = Easing::outBack});
}

// Serves both the coins of the game and those of a new level. The counter pops, the count starts
// after 300, and a further 300 after its end the counter settles and `onDone` leads to the next
// step. `onDone` is called without a check, so it must be set.
void rewardAnim2::countCoins(int amount, Callback onDone) {
  reveal(coinPrize_);
  coins_.show();
  coins_.pop(200);
  const auto settle = [this, onDone = std::move(onDone)] {
    coins_.settle();
    onDone();
  };
  after(300,
        [this, amount, settle] { coins_.countOn(amount, [this, settle] { after(300, settle); }); });
}

void rewardAnim2::countTrophies() {
  reveal(trophyPrize_);
  trophies_.show();
  trophies_.pop(50);
  trophies_.countOn(params_.trophy, [this] {
    trophies_.settle();
    after(kStepPause, &rewardAnim2::fillExperience);
  });
}

// The labels face each other from -10 and 10, anchored at their inner ends, so the gap stays 20
// however many digits the gain has.
void rewardAnim2::fillExperience() {
  const Group labels = newGroup(experience_.group(), {0, -80});
  newText(config_, labels, {.text = "XP", .at = {-10, 0}, .fontSize = 52, .anchor = kAnchorRight});
  newFigure(config_, labels, "+" + std::to_string(params_.addedXp), {10, 0}, 52, kBonusGreen)
      .setAnchor(kAnchorLeft);
  // The labels stay until the bar has stopped. Without a level-up the chain skips the bonus steps
  // and ends here.
  experience_.fill([this, labels] {
    labels.remove();
    if (!params_.isLevelUp) return showContinue();
    after(kStepPause, &rewardAnim2::levelUp);
  });
}

void rewardAnim2::levelUp() {
  analytics().buttonPress("level_up_reward_anim",
                          Json::object({{"name", "rewardAnim"},
                                        {"rewardCoins", params_.coinsLvl},
                                        {"rewardPowerUps", params_.powerUpsLvl},
                                        {"level", results::nextLevel(params_.curLvl)}}));
  // The caption belongs to the bar's group and not to the bar, so it stays on show when
  // `celebrateLevel` hides the bar.
  const Text news =
      newText(config_, experience_.group(),
              {.text = "You leveled up!", .at = {0, -kCaptionLift}, .fontSize = 68, .color = kSun});
  news.setScale(0.8);
  animate(news, {.time = 400, .delay = 100, .scale = 1, .easing = Easing::outBack});
  experience_.celebrateLevel();
  after(kStepPause, &rewardAnim2::countLevelBonus);
}

// The bonus takes the place of the game's amount on the coin label: with 20 won and 50 granted,
// "+20" turns into " +50". The counter at the top goes on from its own total, so both gains end up
// in it.
void rewardAnim2::countLevelBonus() {
  for (const auto& [label, amount] : {std::pair(coinPrize_.amount, params_.coinsLvl),
                                      std::pair(heartPrize_.amount, params_.powerUpsLvl)}) {
    label.setText(" +" + std::to_string(amount));
    label.setColor(kBonusGreen);
    animate(label, {.time = 2 * kPopTime, .scale = kPopScale, .easing = Easing::continuousLoop});
  }
  countCoins(params_.coinsLvl, [this] { countHearts(); });
}

// The last step before the button on a level-up. The coins go from -140 to -280 and the trophies
// from 140 to 0, which frees the right side for the hearts at 280.
void rewardAnim2::countHearts() {
  // The other two make room for a third prize.
  animate(coinPrize_.group, {.time = 200, .x = -kPrizePitch, .easing = Easing::outQuad});
  animate(trophyPrize_.group, {.time = 200, .x = 0, .easing = Easing::outQuad});
  reveal(heartPrize_);
  hearts_.show();
  hearts_.pop(50);
  hearts_.countOn(params_.powerUpsLvl, [this] {
    hearts_.settle();
    showContinue();
  });
}

void rewardAnim2::showContinue() {
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = "continueup",
                      .overFrame = "continuedown",
                      .at = screenCentre() + kContinue,
                      .txt = "Continue",
                      .txtFontSize = 64,
                      .onPress = clickSound(),
                      .onRelease = bound([this] {
                        // The screen stays open for a moment after the tap, and further taps in
                        // that time end here, so the callback below is set up once.
                        if (std::exchange(leaving_, true)) return;
                        buttonPress("okBtn_game_reward");
                        after(kLeaveDelay, [this] {
                          // The callback runs while this screen is still open; closing comes after
                          // it.
                          callIfSet(onClose_);
                          removeSelf();
                        });
                      })});
}

}  // namespace quibbel
