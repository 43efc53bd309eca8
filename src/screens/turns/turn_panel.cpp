/*
 * Runs the turn-based side of the hub: a button for new games with the list of stored games below
 * it. The list is a snapshot, so a change is first written to the profile and the list is then
 * replaced as a whole. Deleting follows that path through the hub, after a question if the game
 * has not been resigned. When the side opens, a beginner's rows fade in, and a daily reward may
 * come before them.
 */
#include "screens/turns/turn_panel.h"

#include <algorithm>

#include "core/firebase.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "screens/hub/game_list.h"
#include "screens/rewards/daily_spin_class.h"
#include "screens/turns/list_dialogs.h"
#include "screens/turns/turn_list.h"
#include "screens/turns/turn_row.h"
#include "screens/turns/turn_rules.h"

namespace quibbel::turns {
namespace {

constexpr double kRebuildDelay = 100;
constexpr double kFadeInTime = 1000;
constexpr double kBlinkingTime = 4000;

// Needs no panel, since it may run from a dialog's answer: it looks up the hub again and does
// without the rebuild if there is none. The stored games are changed either way, so the next list
// is right.
void resetTurnDetailsAndScrollView(Config& config, const Json& id) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  std::vector<TurnGame> games = profile.getTurnGames();
  eraseGame(games, id);
  profile.setTurnGames(std::move(games));
  // The opponent may have resigned while the player was being asked.
  std::vector<TurnGame> resigned = profile.getResignedGames();
  eraseGame(resigned, id);
  profile.setResignedGames(resigned);
  if (const auto hub = gameList::getInstance(config)) {
    // The delay lets the handler of the pressed row or dialog return before the rebuild closes the
    // list that holds the row.
    hub->after(kRebuildDelay, &gameList::createScrollViewForTurns);
  }
}

}  // namespace

TurnPanel::TurnPanel(Config& config, gameList& hub, const Group& group)
    : Component(config, hub), hub_(hub), group_(group) {
  profile().setTurnBasedNotif(false);
  const Texture atlas = textures().getTexture("gameSelection");
  // The button hangs below the top edge by one gap: with the top at 100, a gap of 20 and a height
  // of 120, its middle is at 180.
  const double y =
      hub.sideArea().top() + hub.sideGap() + atlas.getWidthHeight("startnewgameup").height / 2;
  startNewGameBtn_ =
      newButton(config, {.parent = group_,
                         .sheet = atlas,
                         .defaultFrame = "startnewgameup",
                         .overFrame = "startnewgamedown",
                         .at = {screenCentre().x, y},
                         .txt = "Start New Game",
                         .txtFontSize = 70,
                         .txtX = 50,
                         .onPress = hub.onButtonDown(),
                         .onRelease = bound([this] { startNewTurnGameListener(); })});
  // Must come after the button, whose lower edge decides where the list begins.
  createScrollViewForTurns();
}

void TurnPanel::createScrollViewForTurns() {
  if (list_) list_->close();
  // The list takes what is left of the side. With the button ending at 300, a gap of 20 and the
  // side ending at 1000, it starts at 310 and is 690 high.
  const double top = startNewGameBtn_.bounds().bottom() + hub_.sideGap() / 2;
  list_ = config_.ui.open<TurnList>(
      hub_, TurnListParams{.parent = group_,
                           .area = {0, top, screenWidth(), hub_.sideArea().bottom() - top},
                           .findGame = bound([this] {
                             buttonPress("turnBased_noMyturns_startNewGame");
                             startNewGamePopup(false);
                           }),
                           .deleteGame = bound(&TurnPanel::deleteGame),
                           .rebuild = bound(&TurnPanel::createScrollViewForTurns)});
}

void TurnPanel::startNewTurnGameListener(bool directToQuickGame) {
  // The flow count is cleared even if the hub then refuses the press.
  profile().setTurnBasedFlowCount(0);
  if (!hub_.enableButons()) return;
  buttonPress("start_New_game_Pressed");
  startNewGamePopup(directToQuickGame);
}

void TurnPanel::startNewGamePopup(bool directToQuickGame) {
  const auto chooser = config_.ui.open<NewGameChooser>(hub_);
  if (directToQuickGame) chooser->quickTurnGameListener();
}

// A resigned game goes without a question; for one still being played the player is asked first.
void TurnPanel::deleteGame(const TurnGame& game) {
  if (!game.resigned) return deleteGamePopup(game);
  analytics().buttonPress("turnBased_deleteGameBtn_inYourTurn",
                          Json::object({{"turnNo", game.round}}));
  // Lowers the count at once, ahead of the delayed rebuild that sets it from the stored games. It
  // stops at zero.
  hub_.setTurnBasedCount(std::max(hub_.turnBasedCount() - 1, 0));
  resetTurnDetailsAndScrollView(config_, game.game_id);
}

void TurnPanel::deleteGamePopup(const TurnGame& game) {
  // The id is left open in the bound call, for the dialog to supply.
  config_.ui.open<DeleteQuestion>(
      hub_, game, std::bind_front(resetTurnDetailsAndScrollView, std::ref(config_)));
}

// A reward is considered only for group B, and only if the side was not opened by touch. On a
// first visit the fade waits for the reward popup, or runs at once if there is none. Later visits
// have no fade, and the reward also depends on there being no game to check and on the limit per
// session.
void TurnPanel::oneTimeTransition(double delay, const TurnSideParams& side) {
  const bool mayOfferReward = !side.byTouch && profile().getAorB() == "B";
  if (!profile().getTurnListFirstTime()) {
    const Callback fadeIn = bound([this, delay] { fadeInNewRows(delay); });
    if (!mayOfferReward || profile().getDirectToGameFirstTime()) return fadeIn();
    DailySpinClass::new_(config_)->createDailyRewardPopup(fadeIn);
  } else if (mayOfferReward && !side.game_id_toCheck && profile().showDailyRewardOncePerSession()) {
    DailySpinClass::new_(config_)->createDailyRewardPopup([] {});
  }
}

void TurnPanel::fadeInNewRows(double delay) {
  // Reads the current list when it runs, which may be after the reward popup, so a list rebuilt in
  // the meantime is the one that fades. Without new rows nothing happens, and the first visit
  // stays open.
  for (const Group& row : list_->newRows()) {
    // Hidden at once, or the rows would be visible during the delay and then vanish.
    row.setAlpha(0);
    animate(row, {.time = kFadeInTime, .delay = delay, .alpha = 1, .onComplete = [this] {
                    profile().setTurnListFirstTime(true);
                    // With a delay of 500 the fade ends at 1500 and the blinking at 5500. The
                    // cancel goes by tag, so one call stops the blinking of every row that carries
                    // it.
                    after(kBlinkingTime,
                          [this] { config_.engine.transitions().cancel(TurnRow::kBlinkTag); });
                  }});
  }
}

}  // namespace quibbel::turns
