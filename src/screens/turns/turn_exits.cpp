/*
 * Asks the player to confirm a way out of the turn, then carries it out. The prompts share one
 * slot, which newPrompt empties before it fills it again. Sending runs in steps: save, submit,
 * update the counts, offer an ad, perhaps confirm that the drawing was sent, then popups and the
 * main menu. Giving up waits for the server and then hands control to the caller, while guessing
 * later just returns to the game list.
 */
#include "screens/turns/turn_exits.h"

#include "data/profile_manager.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/game/canvas/draw_table.h"
#include "screens/game/game_class.h"
#include "screens/popups/popupui_class.h"
#include "screens/popups/share.h"
#include "screens/results/end_game_popups.h"
#include "screens/rewards/ad_manager.h"
#include "screens/scenes.h"
#include "screens/turns/turn_prompts.h"
#include "ui/guarded_wait.h"

namespace quibbel::turns {
namespace {

/// After this many drawings the menu goes straight on to the player's next move.
constexpr int kDrawingsBeforeChaining = 2;

}  // namespace

TurnExits::TurnExits(Config& config, Owner& turn, gameClass& game)
    : Component(config, turn), game_(game) {}

// The earlier prompt may have been closed already, as after onSubmitted, so close has to bear a
// second call. prompt_ stays set after closing, and the methods that use it without a check rely
// on a prompt having been opened before.
Prompt& TurnExits::newPrompt() {
  config_.dismissKeyboard();
  if (prompt_) prompt_->close();
  prompt_ = config_.ui.open<Prompt>(game_.subMainGroup());
  return *prompt_;
}

// Undoes the keyboard dismissal in newPrompt, so that the player can type on at once.
void TurnExits::backToGuessing() {
  prompt_->close();
  game_.focusKeyboard();
}

void TurnExits::giveUpPopup(Callback onGivenUp) {
  buttonPress("action_giveUp");
  newPrompt().ask(
      "Give Up?", "Your current streak will end",
      {"greynoup", "greynodown", "No", "", "giveUp_noBtn", bound(&TurnExits::backToGuessing)},
      {"yesup", "yesdown", "Yes", "", "guessing_turn_ended_giveup",
       bound([this, onGivenUp] { requestGiveUp(onGivenUp); })});
}

// The prompt stays open until the reply arrives, and the wait belongs to it. The prompt, the
// keyboard and the flow count are dealt with before onGivenUp runs, so the caller can put up its
// own display straight away.
void TurnExits::requestGiveUp(const Callback& onGivenUp) {
  const auto onReply = [this, onGivenUp] {
    prompt_->close();
    game_.setKeyBoardVisibility(false);
    profile().setTurnBasedFlowCount(0);
    onGivenUp();
  };
  // Giving up uses the guess check route, with an empty text and the skip flag in place of a
  // guess.
  networker().request(routes::patternGuessCheck,
                      Json::object({{"t", ""}, {"turnBased", true}, {"skip", true}}),
                      waitFor(*prompt_, {.onReply = bound(onReply), .showsIndicator = false}));
}

void TurnExits::guessLater() {
  newPrompt().ask(
      "Guess Later?", "Your current streak will NOT end",
      {"noup", "nodown", "No", "", "turnBased_GuessLater_noBtn", bound(&TurnExits::backToGuessing)},
      {"greyyesup", "greyyesdown", "Yes", "", "turnBased_GuessLater_yesBtn",
       bound(&TurnExits::backToList)});
}

// Sends nothing to the server, so it also serves as the exit when a drawing could not be
// submitted.
void TurnExits::backToList() {
  prompt_->close();
  profile().setTurnBasedFlowCount(0);
  gotoMainMenu(config_, {.toGameList = true});
}

void TurnExits::sendDrawing() {
  newPrompt().ask("Send Drawing?", "",
                  {"Cancelup", "canceldown", "Cancel", "", "", bound([this] { prompt_->close(); })},
                  {"send2up", "send2down", "Send", "", "", bound(&TurnExits::submit)});
}

void TurnExits::submit() {
  // Saved before the request goes out, so the picture is kept whether or not the submission
  // succeeds.
  game_.drawing().saveDrawing();
  // The wait belongs to this component and not to the prompt, since onNotSubmitted replaces the
  // prompt and still needs to run.
  networker().request(
      routes::submitGame,
      Json::object(
          {{"uid", profile().getUserID()}, {"game_id", game_.game_id()}, {"turnBased", true}}),
      waitFor(*this, {.onReply = bound(&TurnExits::onSubmitted),
                      .onFailure = bound(&TurnExits::onNotSubmitted),
                      .indicator = {.group = game_.subMainGroup(), .scale = 1.2}}));
}

/// The drawing can be sent again. But the server may never take it, and a drawer has no other exit.
void TurnExits::onNotSubmitted() {
  // Opens a fresh prompt first; the extra button must be added after that, or it would land on the
  // one being replaced.
  sendDrawing();
  prompt_->addWayOut(
      {"greyyesup", "greyyesdown", "Leave", "without sending", "", bound(&TurnExits::backToList)});
}

void TurnExits::onSubmitted(const Json& reply) {
  prompt_->close();
  profile().setTurnDrawCountServer(reply["turnDrawCount"]);
  profile().updateTurnBasedDrawingCount();
  // The flow count has to be read before the ad is offered, because onInterstitialOver sets it to
  // zero.
  if (profile().getTurnBasedFlowCount() == 1) profile().updateTurnBasedFlows();
  config_.class_.AD_MANAGER->offerTurnBasedInterstitial(bound(&TurnExits::onInterstitialOver));
}

// A player who has just seen an ad skips the confirmation and goes straight on; otherwise the
// confirmation comes first, and its Okay leads to the same place.
void TurnExits::onInterstitialOver(const AdReport& report) {
  profile().setTurnBasedFlowCount(0);
  report.shown() ? offerAndLeave() : drawingSentPopup();
}

void TurnExits::drawingSentPopup() {
  newPrompt().tell(
      "senddrawingicon", {"okayup", "okaydown", "Okay", "", "", bound(&TurnExits::offerAndLeave)},
      {"shareup", "sharedown", "", "", "turnBased_shareBtn", bound(&TurnExits::share)});
}

void TurnExits::share() {
  // On iOS sharing is attempted without this test. Elsewhere the press does nothing if the device
  // cannot share to Facebook.
  if (!config_.isIOS() && !config_.engine.device().canShare("facebook")) return;
  // Saved drawings are numbered from zero, so with a count of 5 the latest is number 4.
  shareFunc(config_, savedDrawingName(profile().getPicCount() - 1));
}

void TurnExits::offerAndLeave() {
  prompt_->close();
  endGamePopups::new_(config_)->popupsDecider(
      {.turnBased = true}, bound([this] {
        // Read after the popups are done. With a count of 1 the player lands on the game list;
        // from 2 on the menu also fetches the next move and gets the id of this game to check.
        const bool goOn = profile().getTurnBasedDrawingCount() >= kDrawingsBeforeChaining;
        gotoMainMenu(config_, {.toGameList = true,
                               .fetchNext = goOn,
                               .game_id_toCheck = goOn ? game_.game_id() : Json()});
      }));
}

}  // namespace quibbel::turns
