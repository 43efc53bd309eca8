/*
 * Runs a game as a queue of drawers and plays one turn for each uid taken from its front. A
 * one-second clock drives the current turn, and once that turn is done, endTurn clears it and
 * either starts the next or finishes. A drawer's choice or a player's departure can move things on
 * before the next tick. The final scores double as the flag that the game is over.
 */
#include "server/game/game.h"

#include "server/game/scoring.h"

namespace quibbel::server {

Game::Game(Context& context, const Library& library, Table& table, Callback onEnd)
    : Actor(context), library_(library), table_(table), onEnd_(std::move(onEnd)) {
  table_.tellAll(Json::object({{"ps", true}}));
  after(context_.options.pace.sceneChange * 1000, &Game::begin);
}

void Game::begin() {
  // Two players draw twice each.
  for (int lap = table_.size() <= 2 ? 2 : 1; lap > 0; --lap) {
    // Whole laps are queued, so two players draw in the order A, B, A, B, and three draw A, B, C.
    for (const Seat& seat : table_.seats) drawers_.push_back(seat.uid);
  }
  Json users = Json::array();
  for (const Seat& seat : table_.seats) users.push(seat.details);
  table_.tellAll(Json::object({{"s", true},
                               {"users", users},
                               {"turboMode", false},
                               {"gameTime", context_.options.pace.turn},
                               {"noOfRounds", drawers_.size()}}));
  clock_ = every(1000, &Game::tick);
  hasNextTurn() ? startTurn() : finish();
}

void Game::tick() {
  // Needs no null check: begin and endTurn lead straight to a new turn or to finish, which cancels
  // the clock.
  turn_->tick();
  if (turn_->phase() == Turn::Phase::done) endTurn();
}

bool Game::hasNextTurn() {
  // Drawers who have left are dropped here rather than when they leave. startTurn relies on this
  // when it dereferences the seat of the first uid.
  std::erase_if(drawers_, [&](const std::string& uid) { return table_.find(uid) == nullptr; });
  return !drawers_.empty() && table_.size() >= 2;
}

void Game::startTurn() {
  const Seat& drawer = *table_.find(drawers_.front());
  drawers_.pop_front();
  ++round_;
  turn_ = std::make_unique<Turn>(context_, table_, drawer, offerFor(drawer),
                                 [this] { after(0, &Game::startChosenTurn); });
  for (const Seat& seat : table_.seats) {
    if (seat.practice) practicePlayers_.emplace_back(context_, library_, *turn_, seat.uid);
  }
}

// Runs deferred, so the turn may have changed since the choice, and its state is checked again.
void Game::startChosenTurn() {
  // Once the reply to the choice has gone, the drawing starts at once, on a clock of its own.
  if (!turn_ || turn_->phase() != Turn::Phase::choosing || !turn_->chosen()) return;
  // Without a fresh clock, a choice made 0.9 seconds after a tick would cut the first second of
  // drawing to 0.1.
  clock_.cancel();
  turn_->start();
  clock_ = every(1000, &Game::tick);
}

Turn::Offer Game::offerFor(const Seat& drawer) {
  const auto pick = [&](Difficulty difficulty) {
    return &library_.words.pick(difficulty, context_.random, usedWords_);
  };
  // A practice player can only follow a sketch, so its free word comes from the sketchbook.
  const Word* free =
      drawer.practice ? library_.words.find(library_.sketchbook.pick(context_.random, usedWords_))
                      : pick(Difficulty::easy);
  return {free, pick(Difficulty::easy), pick(Difficulty::medium), pick(Difficulty::hard)};
}

void Game::endTurn() {
  // Both names are copied before the turn goes, because resume reports them when no drawing is
  // under way.
  lastDrawer_ = turn_->drawer();
  lastGuesser_ = turn_->guesser();
  // Practice players hold a reference to the turn and must go before it.
  practicePlayers_.clear();
  turn_.reset();
  if (!hasNextTurn()) return finish();
  table_.tellAll(
      Json::object({{"te", true}, {"score", standings(table_.seats)}, {"gameOver", false}}));
  startTurn();
}

void Game::finish() {
  clock_.cancel();
  finalScores_ = payOut(standings(table_.seats), context_.accounts);
  table_.tellAll(Json::object({{"te", true}, {"score", finalScores_}, {"gameOver", true}}));
  const int seconds = context_.options.pace.finalBoard;
  // With five seconds, this sends 4 after the first second and 0 after the fifth.
  for (int passed = 1; passed <= seconds; ++passed) {
    after(passed * 1000, [this, left = seconds - passed] {
      table_.tellAll(Json::object({{"et", true}, {"timer", left}}));
    });
  }
  onEnd_();
}

void Game::playerLeft(const std::string& uid) {
  if (isOver()) return;
  context_.accounts.edit(uid).statistics.winStreak = 0;
  // The seat is already gone, so the size counts those who remain. A guesser's departure ends the
  // turn only if fewer than two are left.
  if (!turn_ || (uid != turn_->drawer() && table_.size() >= 2)) return;
  turn_->abandon();
  if (turn_->phase() == Turn::Phase::done) endTurn();
}

Json Game::resume(const std::string& uid, int drawCount) {
  if (turn_ && turn_->phase() != Turn::Phase::choosing) {
    return turn_->resume(uid, drawCount).set("currentRound", round_);
  }
  if (turn_) turn_->repeatOffer(uid);
  Json reply = Json::object({{"score", isOver() ? finalScores_ : standings(table_.seats)},
                             {"gameOver", isOver()},
                             {"currentRound", round_}});
  if (!lastDrawer_.empty()) reply.set("currentDrawer", lastDrawer_);
  if (!lastGuesser_.empty()) reply.set("currentGuesser", lastGuesser_);
  return reply;
}

}  // namespace quibbel::server
