/*
 * Leads the player from the final board to the main menu as a chain of callbacks: celebrate(),
 * showRewards(), cleanUp() with offerShop(), offerReturnAd() and finish(). Rewards and the rule
 * for the second interstitial are copied into members before they are needed, so later changes to
 * the game or the profile don't alter them. The flag behind isSpared() is the exception: it is
 * read anew each time and used up along the way.
 */
#include "screens/results/end_of_game.h"

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "core/scene_names.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "screens/backdrop.h"
#include "screens/game/game_class.h"
#include "screens/results/end_game_popups.h"
#include "screens/results/game_over_class.h"
#include "screens/results/inter_score_board.h"
#include "screens/results/reward_anim2.h"
#include "screens/rewards/ad_manager.h"
#include "screens/rewards/seasonal_tracks.h"
#include "screens/scenes.h"
#include "screens/social/voice/webrtc.h"

namespace quibbel::results {
namespace {

constexpr double kCelebrationDelay = 1500;
/// How long the app is given to come back after an interstitial, and after one that failed.
constexpr double kAfterShownAd = 1100;
constexpr double kAfterFailedAd = 1500;
constexpr double kSpinnerScale = 1.2;

rewardScreenParams toScreenParams(const GameRewards& won) {
  // A player whom the final scores left out has no place of the server's, and has won nothing.
  return {.rank = won.uid.empty() ? kMostPlayers : won.rank,
          .coin = won.coins,
          .trophy = won.trophy,
          .addedXp = won.addedXp,
          .curLvl = won.currentLevel,
          .playProgress = won.playProgress,
          .maxProgress = won.maxProgress,
          .myCoinCount = won.myCoinCount,
          .myTrophyCount = won.myTrophyCount,
          .powerUpsCount = won.powerUpsCount,
          .isLevelUp = won.isLevelUp,
          .coinsLvl = won.coinReward,
          .powerUpsLvl = won.powerUpsLvl};
}

}  // namespace

EndOfGame::EndOfGame(Config& config, inter_scoreBoard& board, bool isInParty)
    : Screen(config), board_(board), isInParty_(isInParty) {
  follow(board);
  // Not tested for null, unlike the later lookups. The rewards are copied here, so showRewards()
  // doesn't need the game any more.
  const auto game = gameClass::getInstance(config);
  game->spinnerObj.hide();
  rewards_ = toScreenParams(game->myRewards());
  game->setKeyBoardVisibility(false);
  // The callback in showInterScoreAds() resumes the ads after the first interstitial, so
  // offerShop() pauses them again. finish() resumes them for good.
  ads().pauseAd();
  after(kCelebrationDelay, &EndOfGame::celebrate);
}

void EndOfGame::celebrate() {
  if (const auto game = gameClass::getInstance(config_)) game->spinnerObj.hide();
  playSound(AudioManager::INGAME_WINNER);
  // The ad has to be forced because canIShowInterScoreAds() refuses a final board. If no ad may be
  // shown, showRewards() is called at once.
  board_.showInterScoreAds(true, bound(&EndOfGame::showRewards));
  refreshProfile();
}

// Until the callback has run, each call sends another request. After that, calls do nothing.
void EndOfGame::refreshProfile() {
  if (!refreshed_) database().fetchDetails(bound([this] { refreshed_ = true; }));
}

void EndOfGame::showRewards() {
  rewardScreen_ = rewardAnim2::new_(config_, rewards_, bound([this] {
                                      // This sequence doesn't remove the reward screen before
                                      // onClose(), so its own group is raised and given a backdrop
                                      // to lie over it.
                                      group_.toFront();
                                      newBackdrop(config_, group_);
                                      cleanUp();
                                      offerShop();
                                    }));
}

void EndOfGame::cleanUp() {
  // The first request is lost if the connection was down just then.
  refreshProfile();
  const bool adsBeforeReward = config_.isIOS() ? profile().getCanShowAddsBeforeReward22()
                                               : profile().getCanShowAddsBeforeReward();
  // This only reports. With a threshold of 5, a player with 4 games is reported and one with 5 is
  // not.
  if (adsBeforeReward && profile().getGamesCount() < profile().getFirstAdsAfterNoGames()) {
    reportNewUser("endGame_screen");
  }
  if (const auto gameOver = gameOverClass::getinstance(config_)) gameOver->destroy();
  config_.class_.WEBRTC->destroy();
  profile().setMutedUids({});
  profile().setShowFreeHints(false);
  profile().setGlobalChatParams({});
  profile().setTurnBasedFlowCount(0);
  // A spinner left by another screen goes first. The one in spinner_ belongs to this sequence, and
  // onClose() hides it.
  if (const auto newest = spinnerClass::getInstace(config_)) newest->removeSelf();
  spinner_.show(config_, {.scale = kSpinnerScale});
}

void EndOfGame::offerShop() {
  // Filled before the shop opens, so offerReturnAd() judges by the figures of this moment even if
  // the profile changes meanwhile.
  returnAd_ = {.on = profile().getCanShowAddsAfterReward(),
               .gamesCount = profile().getGamesCount(),
               .afterGames = profile().getSecondAdsAfterNoGames(),
               .frequency = profile().getFrequentlyAfterAdsAhown()};
  ads().pauseAd();
  decider_ = endGamePopups::new_(config_);
  // The empty params mean a game that isn't turn-based, for which popupsDecider() opens the shop
  // without asking the profile.
  decider_->popupsDecider({}, bound([this](bool watchedAd) {
                            // Stored before the next step, because offerReturnAd() can run
                            // straight into finish(), which reads it.
                            watchedShopAd_ = watchedAd;
                            offerReturnAd();
                          }));
}

void EndOfGame::offerReturnAd() {
  if (!returnAd_.isDue()) {
    if (returnAd_.isNewUser()) reportNewUser("return_to_lobby");
    return finish();
  }
  if (profile().getNOEndGameAds() || profile().getNOAds() || config_.isSimulator() || isSpared()) {
    // The sparing is spent on the interstitial that was due now.
    if (isSpared()) profile().setDontShowInterAds(false);
    return finish();
  }
  ads().offerInterstitial("return_to_lobby", "after_game", bound([this](const AdReport& report) {
                            if (report.shown()) spinner_.show(config_, {.scale = kSpinnerScale});
                            after(report.shown() ? kAfterShownAd : kAfterFailedAd,
                                  [this] { ads().whenConnected(bound(&EndOfGame::finish)); });
                          }));
}

void EndOfGame::finish() {
  // An unused sparing lapses here unless it was earned in this very shop. If no return ad was due,
  // a player who has just watched the shop's ad keeps the flag for the next interstitial, and one
  // who hasn't loses it.
  if (isSpared() && !watchedShopAd_) profile().setDontShowInterAds(false);
  profile().setTempHints(0);
  // Closed before the board, which this screen follows. onClose() has then already put away the
  // spinner, the reward screen and the decider.
  close();
  textures().destroyTexture("swapWord");
  if (const auto game = gameClass::getInstance(config_)) game->GameOver();
  board_.removeSelf();
  if (const auto gameOver = gameOverClass::getinstance(config_)) gameOver->destroy();
  if (const auto track = halloweenClass::getInstance(config_)) track->destroy();
  if (const auto track = christmasClass::getInstance(config_)) track->destroy();
  ads().resumeAd();
  // Removed only after the game, the board and the tracks have been ended. Opening the menu comes
  // last.
  config_.engine.scenes().removeScene(GAME_SCENE);
  gotoMainMenu(config_, {.toRealTimeGameList = !isInParty_, .gotoLobby = isInParty_});
}

// Closing can come at any step, so the reward screen and the decider may not exist yet.
void EndOfGame::onClose() {
  spinner_.hide();
  if (rewardScreen_) rewardScreen_->removeSelf();
  if (decider_) decider_->destroy();
  Screen::onClose();
}

void EndOfGame::reportNewUser(const char* place) const {
  analytics().buttonPress("newUser_noAds", Json::object({{"name", "adsShow"}, {"place", place}}));
}

// Both flags are needed. This class only ever clears the second, and from then on the answer is
// false.
bool EndOfGame::isSpared() const {
  return profile().getInterAdsExp() && profile().getDontShowInterAds();
}

}  // namespace quibbel::results
