/*
 * Lays out the real-time side and decides which block stands under Quick Game. chooseBlock shows
 * the reward card while a reward is due and otherwise leaves the choice to checkAndShowFreeSpin,
 * which picks the wheel, the waiting time with the live games, or nothing. A claimed card and the
 * wheel's callback both lead back to checkAndShowFreeSpin, so the block follows the profile's
 * state.
 */
#include "screens/hub/real_time_panel.h"

#include "data/profile_manager.h"
#include "screens/hub/collect_card.h"
#include "screens/hub/quick_game_button.h"
#include "screens/rewards/daily_claim.h"
#include "screens/rewards/daily_spin_class.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/texture_manager.h"

namespace quibbel::hub {
namespace {

constexpr double kFullWheelRoom = 820;
// From the middle of the next-spin box, right of its stopwatch.
constexpr Point kSpinCaptionAt{45, -36};
constexpr Point kSpinTimeAt{45, 26};
constexpr double kSpinCaptionWidth = 440;

}  // namespace

RealTimePanel::RealTimePanel(Config& config, gameList& hub, Group parent)
    : Component(config, hub), hub_(hub), group_(std::move(parent)) {
  const Rect side = hub.sideArea();
  const double gap = hub.sideGap();
  const double button = textures().getTexture("gameSelection").getWidthHeight("quickgameup").height;
  addQuickGameButton(hub, {.parent = group_,
                           .at = {side.centre().x, side.top() + gap + button / 2},
                           .onRelease = bound(&RealTimePanel::quickGameListener)});
  // One gap lies above the button and one below: with the side's top at 400, a button 200 high and
  // a gap of 20, the block starts at 640.
  const double blockTop = side.top() + button + 2 * gap;
  blockArea_ = {side.left(), blockTop, side.width, side.bottom() - blockTop};
  addNextSpinBox();

  const double listTop = nextSpinBox_.bounds().bottom() + gap;
  liveGames_.emplace(
      config, *this,
      LiveGamesParams{.parent = group_,
                      .area = {side.left(), listTop, side.width, side.bottom() - listTop}});
  // This needs both the box and the list, so it comes after both are made.
  showNextFreeSpinInUi(false);
  every(LiveGames::kRefreshInterval, [this] {
    // A hidden list is not refreshed, nor one that is about to give way to the reward card.
    if (liveGames_->isVisible() && !isDailyRewardDue(config_)) liveGames_->updateList();
  });
}

void RealTimePanel::addNextSpinBox() {
  const Texture atlas = textures().getTexture("gameSelection");
  nextSpinBox_ = newGroup(group_, {blockArea_.centre().x,
                                   blockArea_.top() + atlas.getWidthHeight("nextad").height / 2});
  atlas.newImageRect(nextSpinBox_, "nextad");
  newText(config_, nextSpinBox_,
          {.text = "Next free spin in:",
           .at = kSpinCaptionAt,
           .fontSize = 40,
           .maxWidth = kSpinCaptionWidth});
  nxtSpinTime_ = newText(config_, nextSpinBox_,
                         {.text = "00:00", .at = kSpinTimeAt, .fontSize = 60, .color = kSun});
}

void RealTimePanel::quickGameListener() {
  // The method is public, so it asks the hub itself and does not rely on the button's gate.
  if (!hub_.enableButons()) return;
  buttonPress("mainmenu_quick_game");
  profile().setShowFreeHints(false);
  hub_.get5FreeHintsPopup("Game_List", bound([this] { hub_.startGame(); }));
}

void RealTimePanel::chooseBlock() {
  isDailyRewardDue(config_) ? showCollectRewards() : checkAndShowFreeSpin();
}

void RealTimePanel::showCollectRewards() {
  showNextFreeSpinInUi(false);
  // A new reward brings a fresh set of spins. The reset comes before the test for an open card, so
  // it happens in either case.
  profile().setClaimedDailySpin(false);
  profile().setFreeSpinLeftCount(kSpinsPerDay);
  // A card that shows may be waiting for the answer to its claim, which a new one would miss.
  if (collectCard_ && collectCard_->isOpen()) return;
  clearBlock();
  collectCard_ = config_.ui.open<CollectCard>(group_, blockArea_, bound(&RealTimePanel::onClaimed));
}

void RealTimePanel::onClaimed() {
  hub_.showAdsSeenCoinAnim(profile().getDailyPowerUps(), true);
  hub_.dailyStartsUI();
  gameList::scheduleNotification(config_);
  checkAndShowFreeSpin();
}

void RealTimePanel::checkAndShowFreeSpin() {
  clearBlock();
  const bool offered = profile().getDailySpinRewardAdSwitch();
  // A claimed spin counts as spent unless another was granted. Claimed with getSpinAgain true and
  // one spin left still gives the wheel; with no spins left the player waits.
  const bool spent = profile().getClaimedDailySpin() && !profile().getSpinAgain();
  const bool mustWait = spent || !profile().getFreeSpinLeftCount();
  // When the spin is not offered at all, neither the box nor the wheel appears.
  showNextFreeSpinInUi(offered && mustWait);
  if (offered && !mustWait) showWheel();
}

void RealTimePanel::showWheel() {
  dailySpinObj_ = DailySpinClass::new_(config_);
  // The wheel takes the place of the hidden box, and is compact where the block is less than 820
  // high.
  dailySpinObj_->createSpin({.group = group_,
                             .at = nextSpinBox_.position(),
                             .cb = bound(&RealTimePanel::checkAndShowFreeSpin),
                             .compact = blockArea_.height < kFullWheelRoom});
}

// The pointers stay set after closing, which is why showCollectRewards also asks the card whether
// it is open. The box and the list are not touched here; the callers see to them.
void RealTimePanel::clearBlock() {
  if (dailySpinObj_) dailySpinObj_->clear();
  if (collectCard_) collectCard_->close();
}

void RealTimePanel::showNextFreeSpinInUi(bool shown) {
  nextSpinBox_.setVisible(shown);
  liveGames_->setVisible(shown);
  // The timer skips a hidden list, so it is brought up to date as it appears.
  if (shown) liveGames_->updateList();
}

}  // namespace quibbel::hub
