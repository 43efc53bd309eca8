/*
 * Shows the achievements list and carries a claim from the button to the server and back into the
 * profile. The screen is opened as an empty group. A statistics reply then runs create(), which
 * builds the frame and fills the list from the profile. A claim's reply is first stored in the
 * profile, then animated over the menu's counters, and then the statistics are fetched again to
 * redraw the rows. The counting animation and the silent statistics request belong to a separate
 * state object, so they do not depend on this screen staying open.
 */
#include "screens/rewards/achievement_class.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/hub/game_list.h"
#include "screens/menu/entry.h"
#include "screens/rewards/achievement_row.h"
#include "screens/rewards/balances.h"
#include "screens/rewards/failure_messages.h"
#include "ui/effects/bursts.h"
#include "ui/guarded_wait.h"

namespace quibbel {
namespace {

/// The frame begins this far under the main menu's counters, over which a reward is counted up.
constexpr double kFrameDrop = 150;
constexpr double kTitleDrop = 20;
constexpr double kListDrop = 115;
constexpr double kCloseInset = 85;

constexpr double kTickTime = 70;
constexpr double kCounterLingerTime = 2000;
// Each tick adds this share of the new total.
constexpr double kPowerUpShare = 0.015;
// Since a step is a share of the total, a count from zero to a positive total takes the same
// number of ticks whatever its size: 34 at this share, 67 at kPowerUpShare.
constexpr double kCoinShare = 0.03;

/// Owns what goes on after a screen has been removed.
class Errands : public Component {
 public:
  using Component::Component;

  // The steps are cut to whole numbers, and the last tick sets `to` itself, so rounding cannot
  // leave a wrong total. From 100 to 200 at a share of 0.03 the step is 6 and there are 17 ticks:
  // 106, 112 and so on to 196, then 200. With nothing to gain there is still one tick, which sets
  // the total, plays the sound and removes the counter later.
  void countUp(const BalanceCounter& counter, int from, int to, double share) {
    // The floor of 1 keeps the step above zero when the total is 0, since the next line divides by
    // it.
    const double step = std::max(to, 1) * share;
    const int ticks = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
    // The tally is held through a shared pointer because the lambda is not mutable and may be
    // copied; all copies must advance the same count.
    const auto tick = [=, this, done = std::make_shared<int>(0)] {
      if (++*done < ticks) return counter.setCount(from + static_cast<int>(*done * step));
      counter.setCount(to);
      playSound(AudioManager::REWARD_COIN_CREDIT);
      showStoredBalances(config_);
      after(kCounterLingerTime, [counter] { counter.remove(); });
    };
    every(kTickTime, tick, ticks);
  }
};

Group homeGroup(Config& config) {
  const auto panel = entry::getInstance(config);
  return panel ? panel->group() : config.engine.stage().root();
}

}  // namespace

// A reply without "reward" is a refusal and changes nothing. Otherwise the grants are added to
// what the profile holds, so running this twice for one reply would credit it twice.
void storeAchievementClaim(ProfileManager& profile, int key, const Json& reply) {
  if (!reply["reward"]) return;
  profile.setPowerUps(profile.getPowerUps() + reply["powerUps"].asDouble());
  profile.setCoinsCount(profile.getCoinsCount() + reply["reward"].asDouble());
  // The level counts as claimed even if the next statistics do not arrive.
  Json stats = profile.getStats();
  stats.set("completedAchievements", stats["completedAchievements"].unwrapped().push(key));
  profile.setstats(stats);
}

std::shared_ptr<achievementClass> achievementClass::new_(Config& config) {
  return config.ui.open<achievementClass>();
}

std::shared_ptr<achievementClass> achievementClass::getInstance(Config& config) {
  return config.ui.instance<achievementClass>();
}

achievementClass::achievementClass(Config& config) : Screen(config, homeGroup(config)) {}

// The flag is lowered only by an instance that raised it in create(). One that closes before its
// statistics arrive leaves the flag alone.
void achievementClass::onClose() {
  if (shown_) globals().destroyAchievement = false;
  Screen::onClose();
}

void achievementClass::updateStats() {
  database().updateStats(
      waitFor(*this, {.onReply = bound(&achievementClass::create), .showsIndicator = false}));
}

// The wait belongs to Errands and the reply handler captures no `this`, so closing the screen does
// not take the answer away from the caller.
void achievementClass::updateStats(std::function<void(const achievementLevel&)> cb,
                                   Callback onFailure) {
  database().updateStats(
      waitFor(config_.ui.state<Errands>(),
              {.onReply = [cb](const Json& stats) { callIfSet(cb, nearestLevel(stats)); },
               .onFailure = std::move(onFailure),
               .showsIndicator = false,
               .showsMessage = false}));
}

// Clears the group before building, so a second statistics reply rebuilds the screen instead of
// stacking another copy on it.
void achievementClass::create() {
  shown_ = globals().destroyAchievement = true;
  const auto panel = entry::getInstance(config_);
  group_.removeChildren();
  group_.toFront();
  // Must follow the group's own toFront(), which would otherwise be the later of the two raises.
  if (panel) panel->bar().adBarGroup.toFront();
  newVeil(config_, group_, 0.75);

  const Texture atlas = textures().getTexture("gameSelection");
  const double x = screenCentre().x;
  const double top = (panel ? panel->bar().coinBase.y() : 0) + kFrameDrop;
  atlas.newImageRect(
      group_, "achievementframe",
      {.at = {x, top}, .w = screenWidth(), .h = screenHeight(), .anchor = kAnchorTop});
  const Image plate = atlas.newImageRect(group_, "achievmenttitle", {.at = {x, top + kTitleDrop}});
  newText(config_, group_,
          {.text = "ACHIEVEMENTS",
           .at = plate.position() - Point{0, 8},
           .fontSize = 70,
           .maxWidth = plate.width() - 190});
  addCloseButton({screenWidth() - kCloseInset, plate.y()});

  // The list fills what is left below the title. With top at 210 on a screen 1920 high it starts
  // at 325 and is 1595 high.
  const Rect list{0, top + kListDrop, screenWidth(), screenHeight() - top - kListDrop};
  achievementsScroll_ = newScrollView(config_.engine, group_,
                                      {.at = list.centre(), .size = list.size(), .endPadding = 40});
  createAllAchievements();
}

void achievementClass::addCloseButton(Point at) {
  newButton(config_, {.parent = group_,
                      .sheet = textures().getTexture("popups"),
                      .defaultFrame = "close1up",
                      .overFrame = "close1down",
                      .at = at,
                      .onRelease = bound(&achievementClass::leave)});
}

// The close button comes through here so that the hub can renew its notification after claims.
// Calling remove() directly skips that.
void achievementClass::leave() {
  if (const auto hub = gameList::getInstance(config_)) hub->showAchNotification();
  remove();
}

// Builds the rows afresh from the profile's statistics, without asking the server. Row centres lie
// one row height apart, starting half a height down: 186, 558, 930 and so on.
void achievementClass::createAllAchievements() {
  using rewards::AchievementRow;
  const Group list = achievementsScroll_.content();
  list.removeChildren();
  Point at{screenCentre().x, AchievementRow::kHeight / 2};
  for (const achievementLevel& level : currentLevels(profile().getStats())) {
    // The closure copies the level, because the vector that the loop runs over is gone by the time
    // the button is pressed.
    config_.ui.open<AchievementRow>(list, at, level, bound([this, level] { claim(level); }));
    at.y += AchievementRow::kHeight;
  }
}

void achievementClass::claim(const achievementLevel& level) {
  analytics().buttonPress("claim_reward", Json::object({{"title", level.title}}));
  // Captures the config and the key but not the screen, so crediting the profile does not need the
  // screen to be alive.
  const auto store = [&config = config_, key = level.key](const Json& reply) {
    storeAchievementClaim(*config.class_.PROFILE_MANAGER, key, reply);
    showStoredBalances(config);
  };
  networker().request(
      routes::claimReward,
      Json::object(
          {{"rewardId", level.rewardId}, {"curntVal", level.curntVal}, {"key", level.key}}),
      waitFor(*this, {.onReply = bound(&achievementClass::onClaimed),
                      .onFailure = bound(&achievementClass::onClaimFailed),
                      .store = store}));
}

// Expects the claim to be in the profile already, since updateCoins() works backwards from the new
// totals. A refusal shows its message and leaves the rows as they are.
void achievementClass::onClaimed(const Json& reply) {
  if (!reply["reward"]) return showRefusalMessage(config_);
  updateCoins(reply["reward"].asInt(), reply["powerUps"].asInt());
  // Redraws on failure too: the stored claim has already put the key in the local statistics, so
  // the row moves on to the next level even without fresh ones.
  const Callback redraw = bound(&achievementClass::createAllAchievements);
  database().updateStats(waitFor(*this, {.onReply = [redraw](const Json&) { redraw(); },
                                         .onFailure = redraw,
                                         .showsMessage = false}));
}

void achievementClass::onClaimFailed() {
  fetchBalances(config_, bound(&achievementClass::createAllAchievements));
}

// Lays a temporary counter over each of the menu's two counters and counts it up, with a burst at
// its icon. Without the menu panel there is nothing to cover, and the profile keeps its grant all
// the same.
void achievementClass::updateCoins(int coins, int powerUps) {
  const auto panel = entry::getInstance(config_);
  if (!panel) return;
  const auto countOver = [this](const Image& base, int total, int gain, double share) {
    // The gain is held between 0 and the total so that the count never starts below zero: a total
    // of 150 with a gain of 200 starts at 0. The inner max keeps the upper bound from falling
    // under the lower, which std::clamp does not allow.
    const int before = total - std::clamp(gain, 0, std::max(total, 0));
    const BalanceCounter copy(config_, group_,
                              {.sheet = textures().getTexture("mainmenu"),
                               .frame = base.name(),
                               .at = base.contentBounds().centre(),
                               .fontSize = 42,
                               .count = before});
    config_.ui.state<Errands>().countUp(copy, before, total, share);
    return copy.iconCentre();
  };
  const Point heart =
      countOver(panel->bar().heartBase, profile().getPowerUps(), powerUps, kPowerUpShare);
  config_.ui.open<heartAnim>(effectParams{.at = heart, .heartFill = true});
  const Point coin = countOver(panel->bar().coinBase, profile().getCoinsCount(), coins, kCoinShare);
  config_.ui.open<coinFillAnim>(effectParams{.at = coin});
}

}  // namespace quibbel
