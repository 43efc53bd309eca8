/*
 * Fills the hub for the languages other than English: the quick-game and home buttons, the list of
 * live games, the achievement card and the daily reward's badge. The buttons come first, because
 * the list and the badge take their places from the quick-game button. The card comes later, when
 * the hub's fetch delivers a level, and a granted claim starts that fetch again, so the card is
 * replaced by the next one.
 */
#include "screens/hub/legacy_screen.h"

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/hub/daily_reward.h"
#include "screens/hub/quick_game_button.h"
#include "screens/menu/entry.h"
#include "screens/popups/daily_reward_card.h"
#include "screens/popups/popupui_class.h"
#include "screens/popups/promotions.h"
#include "screens/rewards/achievement_class.h"
#include "screens/rewards/achievement_row.h"
#include "screens/rewards/daily_claim.h"
#include "ui/effects/bursts.h"
#include "ui/factories.h"
#include "ui/guarded_wait.h"

namespace quibbel::hub {
namespace {

using rewards::AchievementRow;

// The screen's height is divided by these.
constexpr double kQuickGameHeight = 2.6;
constexpr double kAchievemnetBaseHeight = 1.25;
constexpr double kListGap = 56;

constexpr Point kViewAllAt{385, -84};
/// The stars stand on the left, the task in the middle and the rewards on the right.
constexpr rewards::AchievementLayout kCardLayout{.titleAt = {-24, -100},
                                                 .taskAt = {-24, -18},
                                                 .stateAt = {-24, 86},
                                                 .starsAt = {-398, -10},
                                                 .rewardsAt = {385, 16},
                                                 .heartAt = {240, 90},
                                                 .coinAt = {388, 90},
                                                 .tickAt = {385, 62},
                                                 .titleWidth = 490,
                                                 .coinsWidth = 90,
                                                 .titleSize = 60,
                                                 .claimSize = 60,
                                                 .heartsPrefix = "x ",
                                                 .fullWidth = true};

// Both fields must hold; a reply with only one of them is neither stored nor shown.
bool isGrant(const Json& reply) { return reply["reward"] && reply["hearts"]; }

}  // namespace

LegacyScreen::LegacyScreen(Config& config, gameList& hub) : Component(config, hub), hub_(hub) {
  addButtons();
  addLiveGames();
}

// Shared by the card and the list above it, so the two move together: on a screen 2000 high it is
// 1600.
double LegacyScreen::cardY() const { return screenHeight() / kAchievemnetBaseHeight; }

void LegacyScreen::addButtons() {
  const double y = screenHeight() / kQuickGameHeight;
  addQuickGameButton(hub_, {.parent = hub_.gameListGroup(),
                            .at = {screenCentre().x, y},
                            .fontSize = 65,
                            .onRelease = bound([this] {
                              buttonPress("mainmenu_quick_game");
                              hub_.startGame();
                            })});
  // Going home closes the hub here, whereas the English flow only hides it. The gate keeps a tap
  // from doing so while the buttons are shut.
  newButton(config_, {.parent = hub_.gameListGroup(),
                      .sheet = textures().getTexture("gameSelection"),
                      .defaultFrame = "homeup",
                      .overFrame = "homedown",
                      .at = {screenWidth() / 12, y},
                      .onPress = hub_.onButtonDown(),
                      .onRelease = hub_.gated([this] { hub_.remove(); })});
}

void LegacyScreen::addLiveGames() {
  // The list gets what lies between the quick-game button and the card. If a row were 300 high and
  // the card at 1600, the list would end at 1600 - 120 = 1480.
  const double top = hub_.quickGameBtn.bounds().bottom() + kListGap;
  const double bottom = cardY() - AchievementRow::kHeight * 0.4;
  liveGames_.emplace(config_, *this,
                     LiveGamesParams{.parent = hub_.gameListGroup(),
                                     .area = {0, top, screenWidth(), bottom - top},
                                     .upwards = false,
                                     .restsDuringGame = true});
  // Filled once at once, as the timer's first run comes only after a whole interval.
  liveGames_->updateList();
  every(LiveGames::kRefreshInterval, [this] { liveGames_->updateList(); });
}

void LegacyScreen::currentAchievement(const achievementLevel& level) {
  // This runs again after a granted claim, so the earlier card has to go before the new one is
  // drawn in the same place.
  achievementsGroup_.remove();
  // The claim callback copies the level, because the reference passed in need not last until the
  // player taps.
  const auto card =
      config_.ui.open<AchievementRow>(hub_.gameListGroup(), Point{screenCentre().x, cardY()}, level,
                                      bound([this, level] { claim(level); }), kCardLayout);
  achievementsGroup_ = card->group();
  addViewAllButton(achievementsGroup_);
  if (!level.isClaimable()) return;
  // Fades the music without the usual click.
  card->onClaimPressed = hub_.onButtonDown(false);
  config_.ui.open<claimAnim>(effectParams{.group = achievementsGroup_, .at = kCardLayout.stateAt});
}

void LegacyScreen::addViewAllButton(const Group& card) {
  newButton(config_, {.parent = card,
                      .sheet = textures().getTexture("gameSelection"),
                      .defaultFrame = "viewallup",
                      .overFrame = "viewalldown",
                      .at = kViewAllAt,
                      .txt = "View all",
                      .txtFontSize = 60,
                      .txtColor = kBlack,
                      .onPress = hub_.onButtonDown(),
                      .onRelease = bound([this] {
                        // The card's own fetch may have left an achievements object live, so that
                        // one is removed before a new one opens.
                        if (const auto live = achievementClass::getInstance(config_))
                          live->remove();
                        achievementClass::new_(config_)->updateStats();
                      })});
}

void LegacyScreen::claim(const achievementLevel& level) {
  analytics().buttonPress("claim_reward", Json::object({{"title", level.title}}));
  // Holds the profile and the key but not this screen, and so is passed unbound, unlike `show`,
  // which works on the hub.
  const auto store = [&profile = profile(), key = level.key](const Json& reply) {
    if (isGrant(reply)) storeAchievementClaim(profile, key, reply);
  };
  // Shows the new totals, then fetches the next level, whose arrival replaces the claimed card.
  const auto show = [this](const Json& reply) {
    if (!isGrant(reply)) return;
    hub_.updateCoins();
    hub_.fetchAndCreateAch();
  };
  networker().request(routes::claimReward,
                      Json::object({{"rewardId", level.rewardId},
                                    {"curntVal", level.curntVal},
                                    {"key", level.key},
                                    {"vcode", globals().APP_VERSION_CODE}}),
                      waitFor(*this, {.onReply = bound(show), .store = store}));
}

// The extra popup comes first only on arrival from the entry, when `getShowLumbro` is set and
// `getLumbroDownloader` is not. Otherwise the reward is offered straight away.
void LegacyScreen::startDailyReward(bool fromEntry) {
  if (!fromEntry || !profile().getShowLumbro() || profile().getLumbroDownloader()) {
    return offerDailyReward();
  }
  // Holds the back key off while the popup is up; the popup's callback releases it before the
  // reward is offered.
  hub_.lumbroPopUpOpen = true;
  lumbroPopUp(*popupuiClass::currentOrNew(config_), bound([this] {
    hub_.lumbroPopUpOpen = false;
    offerDailyReward();
  }));
}

// Every path ends in the waiting badge: at once when no reward is due, or after the reward's
// popup, whether or not it was granted.
void LegacyScreen::offerDailyReward() {
  if (!isDailyRewardDue(config_)) return placeRewardBadge();
  const auto onDone = [this](bool granted) {
    if (const auto panel = entry::getInstance(config_)) panel->updateCoinCount(granted);
    placeRewardBadge();
  };
  createDailyRewardPopUp(*popupuiClass::currentOrNew(config_),
                         Json::object({{"noHearts", profile().getDailyPowerUps()}}), bound(onDone));
}

// With the button at (500, 700) and 300 by 160 in size, the badge stands at (500 + 200, 700 - 20)
// = (700, 680). Leaving out the last argument of `new_` makes it the waiting badge.
void LegacyScreen::placeRewardBadge() {
  const Size button = hub_.quickGameBtn.frameSize();
  const Point at = hub_.quickGameBtn.position() + Point{button.width / 1.5, -button.height / 8};
  dailyReward::new_(config_, {.group = hub_.gameListGroup(), .at = at});
}

}  // namespace quibbel::hub
