/*
 * Runs the score board between rounds and at the end of a game. new_() opens and reports it, and
 * create() builds it and lets the rows enter; their entrance leads to doSwapTransitionOfPlayer(),
 * which shows the scores and, on a final board, goes on to showRewardAnim() and EndOfGame.
 * Meanwhile setCountDownText() is called from outside for each tick, and canShowInterScoreAds_
 * decides whether it displays the count to an ad or the time to the next round.
 */
#include "screens/results/inter_score_board.h"

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/backdrop.h"
#include "screens/game/game_class.h"
#include "screens/game/swap_word_class.h"
#include "screens/results/appreciations.h"
#include "screens/results/end_of_game.h"
#include "screens/results/ranking.h"
#include "screens/results/reportplayer_class.h"
#include "screens/results/rules.h"
#include "screens/results/scoreboard_class.h"
#include "screens/rewards/ad_manager.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/spine_custom.h"
#include "ui/wording.h"

namespace quibbel {
namespace {

// From the middle of the screen.
constexpr Point kTitle{0, -650};
constexpr Point kFirstRow{0, -440};
constexpr Point kCountdown{0, 790};
/// Without a banner everything moves up by this much.
constexpr double kBannerRoom = 80;

constexpr int kTickLimit = 10;
constexpr double kFinalPulseDelay = 4000;
constexpr double kBubbleRetry = 250;
constexpr double kConnectionCheckDelay = 1500;

// The reply is bound to the profile manager, which takes the result, and not to the board that
// asked for it.
void fetchChristmasProgress(Config& config) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  config.class_.NETWORKER->request(
      routes::getChristmasDetails,
      Json::object({{"uid", profile.getUserID()},
                    {"sK", profile.getsecretKey()},
                    {"AppName", config.globals.AppName}}),
      profile.bound([&profile](const Json& reply) {
        // A reply that lacks either field is dropped, so an error can't overwrite the stored
        // progress with the defaults of asInt().
        if (!reply["christLevel"] || !reply["christNoOfGames"]) return;
        profile.setChristmasDetails({.level = reply["christLevel"].asInt(1),
                                     .noOfGames = reply["christNoOfGames"].asInt()});
      }));
}

}  // namespace

// The report card and the menu are closed even when a live board is returned. Only a new board is
// announced, because announce() counts the round and a repeated call would count it twice.
std::shared_ptr<inter_scoreBoard> inter_scoreBoard::new_(Config& config, interScoreParams params) {
  if (const auto card = reportplayerClass::getInstance(config)) card->destroy();
  if (const auto menu = scoreboardClass::getInstace(config)) menu->destroy();
  if (auto live = getInstance(config)) return live;
  auto board = config.ui.open<inter_scoreBoard>(std::move(params));
  board->announce();
  return board;
}

std::shared_ptr<inter_scoreBoard> inter_scoreBoard::getInstance(Config& config) {
  return config.ui.instance<inter_scoreBoard>();
}

inter_scoreBoard::inter_scoreBoard(Config& config, interScoreParams params)
    : Screen(config, params.group), params_(std::move(params)) {}

// Defined where Ranking and Appreciations are complete types, which unique_ptr needs in order to
// delete them.
inter_scoreBoard::~inter_scoreBoard() = default;

void inter_scoreBoard::announce() {
  if (isFinal()) {
    buttonPress("action_gameEnd_interScoreBoard");
    if (profile().getChristmasEvent()) fetchChristmasProgress(config_);
    return;
  }
  std::string round = " ";
  if (const auto game = gameClass::getInstance(config_)) {
    // The count is kept in the game, so it outlasts the single board. It goes up before create()
    // runs, and canIShowInterScoreAds() then judges the round by the new value. A final board has
    // returned above and isn't counted.
    if (++game->inter_Score_count == 1) buttonPress("action_interScoreBoard_1");
    round = results::roundLabel(game->inter_Score_count, static_cast<int>(params_.newScore.size()));
  }
  analytics().buttonPress("action_interScoreBoard",
                          Json::object({{"name", "ingame"}, {"round", round}}));
}

void inter_scoreBoard::create() {
  // ranking_ doubles as the mark that the board has been built.
  if (ranking_) return;
  canShowInterScoreAds_ = canIShowInterScoreAds();
  const auto game = gameClass::getInstance(config_);
  const bool isInParty = game && game->isInParty();
  if (game) game->subMainGroup().insert(group_);

  const Point centre = screenCentre() - Point{0, profile().getRemoveAdd() ? kBannerRoom : 0};
  newBackdrop(config_, group_);
  results::addBoardTitle(config_, group_, "scoretitle", centre + kTitle);
  addCountdown(centre + kCountdown);
  // Appreciations keeps a reference to the ranking, so the ranking is made first. enter() follows
  // once the member is set, because doSwapTransitionOfPlayer() gives up when ranking_ is empty.
  ranking_ = std::make_unique<results::Ranking>(*this, params_, centre + kFirstRow, isInParty);
  appreciations_ = std::make_unique<results::Appreciations>(*this, *ranking_, isFinal());
  ranking_->enter([this, isInParty] { doSwapTransitionOfPlayer(isInParty); });
  if (game) game->adBarGroup().toFront();
}

void inter_scoreBoard::addCountdown(Point at) {
  countdown_ = newGroup(group_, at);
  const Image plate = textures().getTexture("scoreboard").newImageRect(countdown_, "gametimer");
  const double dial = plate.height();
  closeAdsText_ = newText(config_, countdown_,
                          {.text = "Game resumes after closing ad",
                           .at = {0, -dial * 0.8},
                           .color = kLilac,
                           .maxWidth = plate.width()});
  closeAdsText_.setVisible(false);
  // On a plate of 600 by 100 the label is centred at -45 and at most 440 wide. It then ends at
  // 175, short of the dial, which begins at 200.
  gameTimeText_ = newText(config_, countdown_,
                          {.text = isFinal() ? "Game ends in :" : "Round starts in :",
                           .at = {-dial * 0.45, 0},
                           .fontSize = 56,
                           .maxWidth = plate.width() - dial * 1.6});
  // Centred on the dial at the plate's right end, which is taken to be as wide as the plate is
  // high. On a plate of 600 by 100 that is 250 right of the middle.
  gameendsinText_ = newText(config_, countdown_,
                            {.at = {(plate.width() - dial) / 2, 0},
                             .fontSize = 56,
                             .color = profile().getCurrentSkin() == "hw1" ? kWhite : kSun,
                             .maxWidth = dial * 0.66});
  // Stands until the first call of setCountDownText().
  gameendsinText_.setText("10s");
}

void inter_scoreBoard::doSwapTransitionOfPlayer(bool isInParty) {
  if (!ranking_) return;
  // When there are no new scores, the previous ones are shown again.
  ranking_->showScores(results::withOwnFirstOnTie(
      params_.newScore.empty() ? params_.previousScore : params_.newScore, profile().getUserID()));
  if (!isFinal()) return;
  // The reward waits for two things in turn: this delay, in which the scores can be read, and the
  // end of the pulse on the player's own row.
  after(kFinalPulseDelay, [this, isInParty] {
    ranking_->pulseOwnRow([this, isInParty] { showRewardAnim(isInParty); });
  });
}

void inter_scoreBoard::setCountDownText(int timer, std::optional<int> dispTime) {
  // dispTime takes the place of the usual limit of 10. With 5, the second 6 passes in silence and
  // 5 is the first to tick.
  const bool ticking = timer <= dispTime.value_or(kTickLimit);
  if (ticking) playSound(AudioManager::ALL_TIMER, profile().getCountDownAudioVolume());
  if (canShowInterScoreAds_) showAdCount();
  // Read after showAdCount(), which may just have cleared the flag. With adsTimer_ at 1 this call
  // shows "0s"; the next one takes it to -1, clears the flag and shows the round's timer, which is
  // held at 0 or above.
  gameendsinText_.setText(std::to_string(canShowInterScoreAds_ ? adsTimer_ : std::max(timer, 0)) +
                          "s");
  // Stays last, because the handover removes the board. It happens at the first ticking second,
  // not at 0.
  if (ticking && params_.ShowSwapWord) handOverToWordChoice();
}

// No ad follows the count, so after 0 the line goes back to the round's own countdown.
void inter_scoreBoard::showAdCount() {
  canShowInterScoreAds_ = --adsTimer_ >= 0;
  closeAdsText_.setVisible(canShowInterScoreAds_);
  gameTimeText_.setText(
      translate(canShowInterScoreAds_ ? "Ad will start in" : "Round starts in :"));
}

// The board goes even when there is no word choice to show.
void inter_scoreBoard::handOverToWordChoice() {
  if (const auto choice = swapWordClass::getInstance(config_)) {
    buttonPress("action_show_swapWord");
    choice->ShowSwapWordClass();
  }
  removeSelf();
}

// Each condition can veto the ad, and the player named as drawer doesn't get one. The test of game
// has to stand before isAdRound(), whose arguments use it. On a simulator the player's freedom
// from ads is ignored.
bool inter_scoreBoard::canIShowInterScoreAds() const {
  const auto game = gameClass::getInstance(config_);
  return profile().getCanShowInterscoreAdds() &&
         profile().getInterscoreAdsAfterNoGames() <= profile().getGamesCount() &&
         params_.drawerUid != profile().getUserID() && !isFinal() && game &&
         results::isAdRound(game->inter_Score_count, static_cast<int>(params_.newScore.size())) &&
         (config_.isSimulator() || !profile().getNOAds());
}

// onDone is called on either path: at once when no ad is offered, otherwise with the ad's report,
// whatever that says. force overrules canIShowInterScoreAds() but not getCanShowFirstInterAd().
void inter_scoreBoard::showInterScoreAds(bool force, Callback onDone) {
  canShowInterScoreAds_ = canIShowInterScoreAds();
  if (!profile().getCanShowFirstInterAd() || !(canShowInterScoreAds_ || force)) {
    return callIfSet(onDone);
  }
  AdManager& ads = *config_.class_.AD_MANAGER;
  ads.pauseAd();
  // Captures the ad manager and not the board, and uses the manager's own timer, so ads are
  // resumed and onDone is called even if the board has closed during the ad.
  ads.offerInterstitial("endGame_screen", "interScore_ads", [&ads, onDone](const AdReport&) {
    ads.resumeAd();
    ads.after(kConnectionCheckDelay, [&ads] { ads.whenConnected({}); });
    callIfSet(onDone);
  });
}

// A second call does nothing, so the sequence can't be started twice. The same flag holds back new
// bubbles. Without a live game no sequence is opened, since EndOfGame reads the rewards from it.
void inter_scoreBoard::showRewardAnim(bool isInParty) {
  if (std::exchange(showingReward_, true)) return;
  countdown_.setVisible(false);
  if (gameClass::getInstance(config_)) config_.ui.open<results::EndOfGame>(*this, isInParty);
}

// A sender has one bubble at a time. A second message waits and asks again every 250 until the
// first has gone, and so does one that arrives before create() has made appreciations_. The asking
// ends when no board is live.
void inter_scoreBoard::appreciationPopUP(const appreciationParams& params) {
  if (!isOpen()) return;
  if (appreciations_ && !appreciations_->isShowing(params.uidS) && !showingReward_) {
    return appreciations_->show(params);
  }
  // The retry is for whichever board is shown by then.
  runtime_.after(kBubbleRetry, [&config = config_, params] {
    if (const auto board = getInstance(config)) board->appreciationPopUP(params);
  });
}

void inter_scoreBoard::showWinnerAnim(const winnerAnimParams& params) {
  playSound(AudioManager::INGAME_WINNER, profile().getCountDownAudioVolume());
  // The earlier animation is destroyed first, since the member holds just one and onClose() can
  // clear away only that.
  if (showScoreAnim_) showScoreAnim_->destroySpine();
  showScoreAnim_ = spineCustom::new_(config_, {.MainGroup = params.parent,
                                               .name = "winnerstar_animation",
                                               .filePath = "images/spine_assets/winner/",
                                               .at = params.at,
                                               .scale = params.scale});
  showScoreAnim_->updateWorld();
  // Two animations in a row: the end of the first starts the second. bound() is used because the
  // callback reaches for a member of this board.
  showScoreAnim_->playAnimation(
      {.animation = "reward_trophy_coin_idle", .onComplete = bound([this] {
                                                 showScoreAnim_->playAnimation(
                                                     {.animation = "reward_trophy_coin_animation",
                                                      .onComplete = [] {}});
                                               })});
}

void inter_scoreBoard::onClose() {
  // Set only once showWinnerAnim() has run, so a board without a winner's animation skips this.
  if (showScoreAnim_) showScoreAnim_->destroySpine();
  Screen::onClose();
  textures().destroyTexture("interScoreboard");
}

}  // namespace quibbel
