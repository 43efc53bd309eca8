/*
 * Builds the pop-up's frame, offers the day's hearts in it, and clears them away once they are
 * claimed so that the daily wheel can take their place. A press on the claim button sends the
 * request; a grant leads to the count-up and then to the end of the reward, while a refusal
 * fetches the profile to find out whether the reward was paid already. The frame's bounds are
 * measured first, since the button, the counter and the wheel's place are all laid out from them.
 */
#include "screens/rewards/daily_reward_popup.h"

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "screens/hub/game_list.h"
#include "screens/menu/entry.h"
#include "screens/rewards/daily_claim.h"
#include "ui/counters.h"
#include "ui/effects/bursts.h"

namespace quibbel::rewards {
namespace {

/// Dark enough that no button of the hub seems to belong to the pop-up.
constexpr double kVeilAlpha = 0.9;
constexpr double kFrameHeight = 1320;
// From the top of the frame.
constexpr double kTitleY = 110;
constexpr double kCounterY = 250;
constexpr double kWheelButtonY = 280;
constexpr double kCloseInset = 85;
// From the centre of the screen.
constexpr Point kHeartAt{0, -40};
constexpr Point kAmountAt{0, 250};
constexpr Point kClaimAt{0, 440};

constexpr double kShineTurnTime = 8000;
constexpr double kCoinSoundGap = 100;
constexpr double kCounterGrowTime = 100;
constexpr double kCounterHoldTime = 300;
constexpr double kLingerTime = 1000;

// Works from the config alone, so it can run after the pop-up has closed.
void showRewardAsClaimed(Config& config) {
  showStoredBalances(config);
  if (const auto hub = gameList::getInstance(config)) hub->dailyStartsUI();
  gameList::scheduleNotification(config);
}

}  // namespace

DailyRewardPopup::DailyRewardPopup(Config& config, Callback onClosed)
    : Screen(config), atlas_(textures().getTexture("gameSelection")) {
  // It lies above every scene, but belongs to the main menu.
  if (const auto panel = entry::getInstance(config)) follow(*panel);
  newVeil(config, group_, kVeilAlpha);
  // The zoom group has its origin at the screen's centre, and the content is shifted back by the
  // same amount. Children can therefore use screen coordinates and still grow from the centre: at
  // scale 0.2, something 100 to the right of the centre is drawn 20 from it.
  const Group zoom = newGroup(group_, screenCentre());
  content_ = newGroup(zoom, screenCentre() * -1);
  addFrame(std::move(onClosed));
  profile().showDailyRewardOncePerSession(false);

  zoom.setScale(0.2);
  zoom.setAlpha(0);
  animate(zoom, {.time = 600, .delay = 100, .alpha = 1, .scale = 1, .easing = Easing::outBack});
}

Point DailyRewardPopup::wheelPlace() const { return {screenCentre().x, frame_.y + kWheelButtonY}; }

void DailyRewardPopup::addFrame(Callback onClosed) {
  frame_ = atlas_
               .newImageRect(content_, "achievementframe",
                             {.at = screenCentre(), .w = screenWidth(), .h = kFrameHeight})
               .bounds();
  // The width leaves two insets, 170, free on either side of the centred title, which keeps it off
  // the close button, whose centre is 85 from the edge.
  newText(config_, content_,
          {.text = "Collect your daily reward",
           .at = {screenCentre().x, frame_.y + kTitleY},
           .fontSize = 65,
           .maxWidth = frame_.width - 4 * kCloseInset});
  // Only this button runs onClosed. A close from elsewhere stays silent, so code that closes the
  // pop-up itself must call its own callback.
  newButton(config_, {.parent = content_,
                      .sheet = atlas_,
                      .defaultFrame = "resignup",
                      .overFrame = "resigndown",
                      .at = {frame_.right() - kCloseInset, frame_.y + kTitleY},
                      .onPress = clickSound(),
                      .onRelease = bound([this, onClosed] {
                        close();
                        callIfSet(onClosed);
                      })});
}

void DailyRewardPopup::offerReward(Callback onCollected) {
  onCollected_ = std::move(onCollected);
  // The day's spins are made ready before the claim is sent, because the wheel is offered as soon
  // as the reward has ended.
  profile().setClaimedDailySpin(false);
  profile().setFreeSpinLeftCount(kSpinsPerDay);
  // The goal of the count-up is fixed before the claim can change the profile: 4 hearts and a
  // daily 2 make 6, while the counter below starts at 4.
  heartsAfterClaim_ = profile().getPowerUps() + profile().getDailyPowerUps();

  // All that belongs to the offer goes into this group, so endReward can remove it in one step and
  // leave the frame standing.
  reward_ = newGroup(content_);
  addHeart();
  hearts_ = {config_,
             reward_,
             {.sheet = textures().getTexture("mainmenu"),
              .frame = "heartsbase",
              .at = {frame_.right() - 170, frame_.y + kCounterY},
              .fontSize = 45,
              .count = profile().getPowerUps()}};
  claimBtn_ = newButton(config_, {.parent = reward_,
                                  .sheet = atlas_,
                                  .defaultFrame = "claimdailyup",
                                  .overFrame = "claimdailydown",
                                  .at = screenCentre() + kClaimAt,
                                  .txt = "Claim",
                                  .txtFontSize = 65,
                                  .onPress = clickSound(),
                                  .onRelease = bound(&DailyRewardPopup::claim)});
}

void DailyRewardPopup::addHeart() {
  const Point at = screenCentre() + kHeartAt;
  const Image shine = atlas_.newImageRect(reward_, "dailyshine", {.at = at, .scale = 1.25});
  animate(shine, {.time = kShineTurnTime, .rotation = 360, .iterations = 0});
  atlas_.newImageRect(reward_, "dailyheart", {.at = at});
  newText(config_, reward_,
          {.text = fmt::format("x{}", profile().getDailyPowerUps()),
           .at = screenCentre() + kAmountAt,
           .fontSize = 75,
           .outline = kInk,
           .dontTransalte = true});
}

void DailyRewardPopup::claim() {
  // Stops a second press from sending another claim while this one is under way; onRefused enables
  // the button again.
  claimBtn_.setEnabled(false);
  // The config is captured by itself, not through the pop-up, which may be gone when the reply
  // comes.
  const auto onReply = [&config = config_, celebrate = bound(&DailyRewardPopup::countUpHearts),
                        refused = bound(&DailyRewardPopup::onRefused)](bool granted) {
    if (!granted) return refused();
    showRewardAsClaimed(config);
    celebrate();
  };
  // The screens beneath must learn of the reward even if the pop-up is closed before it comes.
  const std::shared_ptr<Component> panel = entry::getInstance(config_);
  // The main menu owns the request when it is open, so closing the pop-up does not cut off the
  // reply.
  claimDailyReward(panel ? *panel : *this,
                   Json::object({{"noPowerUps", profile().getDailyPowerUps()}}), onReply);
}

// Runs after a refusal and also when no answer came, as claimDailyReward reports both as not
// granted.
void DailyRewardPopup::onRefused() {
  claimBtn_.setEnabled(true);
  // When it turns out that the server has paid already, there is nothing left to try.
  fetchBalances(config_, bound([this] {
                  // A timer still at or below 0 means that the reward remains to be claimed. A
                  // disabled button means that the player has pressed again during the fetch, and
                  // that claim will bring its own ending.
                  if (secondsToDailyReward(config_) <= 0 || !claimBtn_.isEnabled()) return;
                  showRewardAsClaimed(config_);
                  endReward();
                }));
}

// The coin sound repeats until countUp reports its end, which is where the timer is cancelled.
void DailyRewardPopup::countUpHearts() {
  const Timer coins = every(kCoinSoundGap, [this] { playSound(AudioManager::COIN); });
  config_.ui.open<rewardCollectAnim>(
      effectParams{.group = group_, .at = hearts_.iconCentre(), .collectHearts = true});
  animate(hearts_, {.time = kCounterGrowTime, .scale = 1.2});
  countUp(*this, hearts_.number, heartsAfterClaim_, [this, coins] {
    coins.cancel();
    playSound(AudioManager::REWARD_COIN_CREDIT);
    animate(hearts_, {.time = kCounterGrowTime, .delay = kCounterHoldTime, .scale = 1});
    // The counter holds for 300, shrinks for 100 and rests for 1000, so the reward is cleared away
    // 1400 after the count has ended.
    after(kCounterHoldTime + kCounterGrowTime + kLingerTime, &DailyRewardPopup::endReward);
  });
}

void DailyRewardPopup::endReward() {
  reward_.remove();
  // The member is emptied before the callback runs, so the callback runs at most once, and it may
  // close the pop-up.
  callIfSet(std::exchange(onCollected_, nullptr));
}

}  // namespace quibbel::rewards
