/*
 * Puts the hub together from its parts and hands calls on to them. `create` lays the backdrop and
 * makes the countdown and the tabs, then builds either the tiles, the top row and the two sides,
 * for English, or the legacy screen, for any other language. The parts of the flow that was not
 * built stay null, so the methods that serve one flow test for their part and otherwise do nothing
 * or answer an empty value. Both sides lie in one transition group, and choosing a side slides
 * that group. A single flag is the gate for the hub's buttons.
 */
#include "screens/hub/game_list.h"

#include <ctime>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "screens/backdrop.h"
#include "screens/hub/counter_credit.h"
#include "screens/hub/daily_reward.h"
#include "screens/hub/game_starter.h"
#include "screens/hub/legacy_screen.h"
#include "screens/hub/mode_tiles.h"
#include "screens/hub/real_time_panel.h"
#include "screens/hub/reward_countdown.h"
#include "screens/hub/tabs.h"
#include "screens/hub/top_row.h"
#include "screens/menu/entry.h"
#include "screens/rewards/achievement_class.h"
#include "screens/rewards/achievements.h"
#include "screens/rewards/daily_claim.h"
#include "screens/shop/shop_class.h"
#include "screens/turns/turn_panel.h"
#include "ui/guarded_wait.h"
#include "ui/sliding_panel.h"

namespace quibbel {
namespace {

constexpr double kSideSlideTime = 500;
// From the middle of the main menu's top bar to the upper edges, in heights of that bar.
constexpr double kTopRowDrop = 0.55;
constexpr double kModeBaseDrop = 1.3;
/// Room for the countdown, which hangs out of the top row.
constexpr double kModeBaseMargin = 30;
/// Keeps the available reward's tag on the screen.
constexpr double kRewardInset = 30;
constexpr double kSideGap = 26;
constexpr double kSideGapStep = 16;
constexpr double kTallScreen = 2000;

}  // namespace

std::shared_ptr<gameList> gameList::new_(Config& config, const Group& group) {
  return config.ui.open<gameList>(group);
}

std::shared_ptr<gameList> gameList::getInstance(Config& config) {
  return config.ui.instance<gameList>();
}

// A live hub comes back as it stands and `create` is not run on it again. The panel is tested
// before anything is built, because `create` uses it without a test of its own.
std::shared_ptr<gameList> gameList::liveOrNew(Config& config) {
  auto hub = getInstance(config);
  const auto panel = entry::getInstance(config);
  if (hub || !panel) return hub;
  hub = new_(config, panel->group());
  hub->create({.group = panel->group()});
  return hub;
}

// The starter is made here and not in `create`, since `startGame` and the other calls that go to
// it use it without a test.
gameList::gameList(Config& config, const Group& group)
    : Screen(config, group), starter_(std::make_unique<hub::GameStarter>(config, *this)) {}

// Defined here because the header only forward-declares the parts, and a `unique_ptr` needs the
// complete type to delete what it owns.
gameList::~gameList() = default;

void gameList::create(const hubParams& params) {
  const auto panel = entry::getInstance(config_);
  if (!params.notToFront) panel->bar().toFront();
  globals().toMainMenu = true;
  // The gate starts out shut, so without this the gated buttons would ignore every tap.
  disableEnableButtons(true);
  gameListGroup_ = newGroup(group_);
  newBackdrop(config_, gameListGroup_);
  // Made before both flows, as `dailyRewardTimer` and `goHome` use it untested. Its tick listener
  // does test for the real-time panel, which is built later and only in the English flow.
  countdown_ = std::make_unique<hub::RewardCountdown>(
      config_, *this,
      hub::CountdownListeners{.onTick = bound([this](const std::string& hoursAndMinutes) {
                                if (realTimePanel_) realTimePanel_->setSpinTime(hoursAndMinutes);
                              }),
                              .onOver = bound(&gameList::onRewardDue)});
  // The tabs' buttons hang from the main-menu panel and not from the hub's own group, which is why
  // `showGameList` and `hideGameList` switch the tabs separately.
  panel->btnGroup = newGroup(panel->group());
  tabs_ = std::make_unique<hub::Tabs>(config_, *this, panel->btnGroup,
                                      params.group ? params.group : group_);
  if (globals().lang == "en") {
    createNewGameList();
  } else {
    // Must exist before the fetch below: without a callback the level goes to
    // `currentAchievement`, which drops it while there is no legacy screen.
    legacyScreen_ = std::make_unique<hub::LegacyScreen>(config_, *this);
    fetchAndCreateAch();
    legacyScreen_->startDailyReward(params.fromEntry);
  }
}

// The order matters: `sideArea` takes its top from the tiles, `realTimeBtnListener` needs tiles
// and panel, and the achievement fetch needs the top row. With the bar's middle at 100 and its
// height 100, the top row goes to 155 and the tiles to 100 + 130 + 30 = 260.
void gameList::createNewGameList() {
  const Image bar = entry::getInstance(config_)->bar().topBar;
  tiles_ = std::make_unique<hub::ModeTiles>(
      config_, *this, bar.y() + bar.height() * kModeBaseDrop + kModeBaseMargin,
      gated(bound(&gameList::goHome)));
  topRow_ = std::make_unique<hub::TopRow>(config_, *this, bar.y() + bar.height() * kTopRowDrop);
  transitionGroup_ = newGroup(gameListGroup_);
  // The turn-based side stands one screen width to the left, so the transition group shows the
  // real-time side at x = 0 and this one at x = `screenWidth()`.
  turnPanel_ = std::make_unique<turns::TurnPanel>(config_, *this,
                                                  newGroup(transitionGroup_, {-screenWidth(), 0}));
  realTimePanel_ = std::make_unique<hub::RealTimePanel>(config_, *this, transitionGroup_);
  realTimeBtnListener();
  showAchNotification();
}

void gameList::onClose() {
  globals().toMainMenu = false;
  // The main menu's two "+" must not stay shut behind a hub that has gone.
  disableEnableButtons(true);
  Screen::onClose();
}

// Needs a hub on which `create` has run, for the tabs are used untested. A turn-based player's
// first-run flag is left set here, and `turnBasedBtnListener` takes it up instead.
void gameList::showGameList(const ShowHubParams& params) {
  const auto panel = entry::getInstance(config_);
  if (panel && !params.notToFront) panel->bar().toFront();
  group_.setVisible(true);
  tabs_->setVisible(true);
  tabs_->announceFreeAd();
  if (!params.turnBasedPlayer && realTimePanel_ && profile().getDirectToGameFirstTime()) {
    // Cleared before the game starts, so that a later showing does not start another.
    profile().setDirectToGameFirstTime(false);
    realTimePanel_->quickGameListener();
  }
}

void gameList::hideGameList() {
  group_.setVisible(false);
  tabs_->setVisible(false);
}

// The hub is only hidden, not closed. It is put back on its real-time side so that the next
// showing begins there.
void gameList::goHome() {
  buttonPress("mainmenu_backBtn");
  countdown_->removeText();
  hideGameList();
  realTimeBtnListener();
}

// The main menu's buttons follow the flag only while its panel is live; the flag itself changes in
// any case.
void gameList::disableEnableButtons(bool enabled) {
  enableButons_ = enabled;
  if (const auto panel = entry::getInstance(config_)) {
    panel->bar().shopPlusBtn.setEnabled(enabled);
    panel->bar().shopPlusLives.setEnabled(enabled);
  }
}

void gameList::pauseButtons() {
  disableEnableButtons(false);
  after(SlidingPanel::kSlideTime, [this] { disableEnableButtons(true); });
}

// The gate is read when the callback runs, not when it is made, so a button built while the gate
// is shut works once it opens.
Callback gameList::gated(Callback action) {
  return bound([this, action = std::move(action)] {
    if (enableButons_) action();
  });
}

void gameList::removeGameMusic() const { audio().stopMusicWithFadeOut(); }

Callback gameList::onButtonDown(bool clicks) {
  return bound([this, clicks] {
    removeGameMusic();
    if (clicks) playSound(AudioManager::ALL_BUTTON);
  });
}

void gameList::realTimeBtnListener() {
  // Testing the tiles is enough: `createNewGameList` builds them together with both panels and
  // calls this after the last of them.
  if (!tiles_) return;
  tiles_->select(true);
  slideSides(0, kSideSlideTime);
  realTimePanel_->chooseBlock();
}

// A turn-based player gets a time of 0, which puts the side there at once; otherwise it takes 500
// ms. The first-run flag is looked at only when the slide is complete, so the new-game step does
// not open over a moving side.
void gameList::turnBasedBtnListener(const TurnSideParams& params) {
  if (!tiles_) return;
  const double time = params.turnBasedPlayer ? 0 : kSideSlideTime;
  tiles_->select(false);
  turnPanel_->oneTimeTransition(time, params);
  slideSides(screenWidth(), time, [this] {
    if (!profile().getDirectToGameFirstTime()) return;
    profile().setDirectToGameFirstTime(false);
    turnPanel_->startNewTurnGameListener(true);
  });
}

void gameList::createScrollViewForTurns() {
  if (turnPanel_) turnPanel_->createScrollViewForTurns();
}

void gameList::slideSides(double x, double time, Callback onComplete) {
  // The slide under way is cancelled first; otherwise two quick taps would leave two animations
  // pulling the same group to different ends.
  slide_.cancel();
  slide_ = animate(
      transitionGroup_,
      {.time = time, .x = x, .easing = Easing::outCubic, .onComplete = std::move(onComplete)});
}

// Without tiles there is no turn-based side, so the legacy flow counts as real-time.
bool gameList::realTime() const { return !tiles_ || tiles_->isRealTime(); }

int gameList::turnBasedCount() const { return tiles_ ? tiles_->turnCount() : 0; }

void gameList::setTurnBasedCount(int count) {
  if (tiles_) tiles_->setTurnCount(count);
}

Image gameList::gameDemoBase() const { return tiles_ ? tiles_->base() : Image(); }

// The height is the distance between two edges: a base that ends at 500 and tabs that begin at
// 1700 leave 1200.
Rect gameList::sideArea() const {
  const double top = gameDemoBase().bounds().bottom();
  return {0, top, screenWidth(), tabsTop() - top};
}

// Starts at 26 and gains 16 for `getRemoveAdd` and 16 for a screen at least 2000 high: 26, 42 or
// 58.
double gameList::sideGap() const {
  return kSideGap + (profile().getRemoveAdd() ? kSideGapStep : 0) +
         (screenHeight() >= kTallScreen ? kSideGapStep : 0);
}

void gameList::startGame(const StartGameParams& params) { starter_->start(params); }

void gameList::get5FreeHintsPopup(const std::string& place, Callback onDone) {
  starter_->offerFreeHints(place, std::move(onDone));
}

void gameList::onRoomOpened() { starter_->onRoomOpened(); }

void gameList::removeWoodenBackGround() { starter_->removeCover(); }

// `afterOpen` runs as soon as the toggle returns, whichever way the toggle went.
void gameList::partyBtnClicked(bool closeDirectly, const Callback& afterOpen) {
  tabs_->toggleParty(closeDirectly);
  callIfSet(afterOpen);
}

void gameList::shopBtnClicked() { tabs_->toggleShop(); }

void gameList::destroyFriends() { tabs_->closePanel(hub::Tab::friends); }

void gameList::destroyParty() { tabs_->closeParty(); }

void gameList::destroyShop() { tabs_->closePanel(hub::Tab::shop); }

void gameList::showTab(hub::Tab tab, bool pressed) { tabs_->showTab(tab, pressed); }

double gameList::tabsTop() const { return tabs_->top(); }

void gameList::showShopBadge(bool shown) { tabs_->showShopBadge(shown); }

void gameList::friendsCount() { tabs_->friendsCount(); }

Button gameList::globalChatBtn() const { return topRow_ ? topRow_->globalChatBtn() : Button(); }

void gameList::takeBackGlobalChatBtn() {
  if (topRow_) topRow_->takeBackChatButton();
}

void gameList::showRecentMessagePopup(const Json& message) {
  if (topRow_) topRow_->showRecentMessagePopup(message);
}

void gameList::showAchNotification() {
  // Spares the legacy flow a fetch that would have no badge to light.
  if (!topRow_) return;
  fetchAndCreateAch([this](const achievementLevel& level) {
    topRow_->showAchievementBadge(level.isClaimable());
  });
}

// A live achievements object is used again, and a new one is made only when there is none. When
// the fetch fails, the wait ends but the callback is not run, so the badge or card stays as it
// was.
void gameList::fetchAndCreateAch(std::function<void(const achievementLevel&)> callback) {
  if (!callback) callback = bound(&gameList::currentAchievement);
  auto achievements = achievementClass::getInstance(config_);
  if (!achievements) achievements = achievementClass::new_(config_);
  const auto endWait = waitFor(*this, {.showsMessage = false, .indicator = {.group = group_}});
  achievements->updateStats(
      bound([endWait, callback = std::move(callback)](const achievementLevel& level) {
        // The busy indicator's wait ends before the callback, which may draw or begin a wait of
        // its own.
        endWait(Json::object());
        callIfSet(callback, level);
      }),
      [endWait] { endWait(Json::object()); });
}

void gameList::currentAchievement(const achievementLevel& level) {
  if (legacyScreen_) legacyScreen_->currentAchievement(level);
}

void gameList::updateCoins() {
  if (const auto panel = entry::getInstance(config_)) panel->updateCoinCount(true);
  if (const auto shop = shopClass::getInstance(config_)) shop->updateCoinsCount();
}

// One beat is a swell of 200 ms, a shrink of 500 ms and a rest of 2000 ms, 2700 ms in all, after
// which the method calls itself. The test at its head ends the chain once the object is gone.
void gameList::achivementsAnimation(const DisplayObject& object) {
  if (!object) return;
  // The steps are written from last to first, each handed to the one before it. They capture by
  // value because they run long after this call has returned.
  const auto rest = [this, object] {
    after(2000, [this, object] { achivementsAnimation(object); });
  };
  const auto shrink = [this, object, rest] {
    animate(object, {.time = 500, .scale = 1, .easing = Easing::outExpo, .onComplete = rest});
  };
  animate(object, {.time = 200, .xScale = 1.05, .yScale = 1.01, .onComplete = shrink});
}

// Releases the back key first, whichever branch follows. A due reward is left to the real-time
// side, which chooses its block anew.
void gameList::createDailyReward() {
  lumbroPopUpOpen = false;
  if (!isDailyRewardDue(config_)) return dailyStartsUI();
  // The hub is built ahead of its showing, and the reward may have fallen due since.
  if (realTimePanel_) realTimePanel_->chooseBlock();
}

void gameList::dailyStartsUI() {
  if (topRow_) topRow_->showWaitingReward();
}

void gameList::dailyRewardTimer(const Group& skeleton, bool dontShowTranstion) {
  countdown_->start(gameListGroup_, skeleton, dontShowTranstion);
}

void gameList::onRewardDue() {
  // Removed ahead of the button test, so that the waiting badge goes even when there is no button
  // to place its successor by.
  if (const auto badge = dailyReward::getInstance(config_)) badge->removeSelf();
  if (!quickGameBtn) return;
  // On a screen 1100 wide, with the button at y = 700 and 160 high, the badge stands at x = 1000 -
  // 30 = 970 and y = 700 - 20 = 680.
  const Point at{screenWidth() / 1.1 - kRewardInset,
                 quickGameBtn.y() - quickGameBtn.frameSize().height / 8};
  dailyReward::new_(config_, {.group = gameListGroup_, .at = at}, true);
}

// Static, so it needs no live hub. What is handed over is the present local hour and minute,
// without a date: a call at 18:05 passes 18 and 5.
void gameList::scheduleNotification(Config& config) {
  if (secondsToDailyReward(config) <= 0) return;
  const auto now = static_cast<std::time_t>(config.engine.runtime().epochSeconds());
  std::tm local{};
  localtime_r(&now, &local);
  const translations& texts = *config.class_.TRANSLATIONS;
  config.class_.FIREBASE_ANALYTICS->scheduleNotification(
      texts.find("Hey! Your daily rewards are ready!"),
      texts.find("Come collect your daily Powerups now"), local.tm_hour, local.tm_min);
}

void gameList::checkAndShowFreeSpin() {
  if (realTimePanel_) realTimePanel_->checkAndShowFreeSpin();
}

void gameList::showNextFreeSpinInUi(bool shown) {
  if (realTimePanel_) realTimePanel_->showNextFreeSpinInUi(shown);
}

void gameList::showAdsSeenCoinAnim(int amount, bool hearts) {
  hub::creditCounter(config_, amount, hearts);
}

}  // namespace quibbel
