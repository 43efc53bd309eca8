/*
 * Plays as drawer or guesser for one turn, a part settled in the constructor by comparing uids.
 * Each part is a repeating timer whose callback reads the turn's phase and progress, then acts
 * through the same choose, draw and guess methods that serve people's requests. The turn is held
 * by reference and must outlive this object.
 */
#include "server/game/practice_player.h"

#include <limits>

namespace quibbel::server {
namespace {

/// A drawer makes one event a beat, and rests before the first and after each stroke.
constexpr double kBeat = 70;
// At 70 ms a beat, this rest lasts 1.4 seconds and the one between strokes 0.28.
constexpr int kBeatsBeforeDrawing = 20;
constexpr int kBeatsBetweenStrokes = 4;

constexpr int kMarksForAWrongGuess = 5;
constexpr int kMarksForTheRightGuess = 15;
constexpr double kChanceOfSolving = 0.6;

}  // namespace

PracticePlayer::PracticePlayer(Context& context, const Library& library, Turn& turn,
                               std::string uid)
    : Actor(context), library_(library), turn_(turn), uid_(std::move(uid)) {
  if (turn_.drawer() == uid_) {
    events_ = library_.sketchbook.events(turn_.word().english);
    restingBeats_ = kBeatsBeforeDrawing;
    every(kBeat, &PracticePlayer::actAsDrawer);
    return;
  }
  // People get a good look at a finished sketch before one of these takes the points.
  Random& random = context_.random;
  const bool sketched = library_.practicePlayer(turn_.drawer()) != nullptr;
  rightGuess_ = sketched ? random.between(40, 75) : random.between(18, 55);
  // Otherwise the moment for the right guess is put out of reach, and the player makes only wrong
  // guesses.
  if (random.fraction() >= kChanceOfSolving) rightGuess_ = std::numeric_limits<int>::max();
  nextWrongGuess_ = random.between(6, 16);
  // Varied intervals keep several guessers from acting in step.
  every(random.between(700, 1300), &PracticePlayer::actAsGuesser);
}

void PracticePlayer::actAsDrawer() {
  if (turn_.phase() == Turn::Phase::choosing) {
    const Pace& pace = context_.options.pace;
    if (chosen_ || turn_.secondsPassed() < pace.betweenTurns - pace.wordChoice) return;
    // The phase can still be choosing at the next beat, since the game starts the drawing in a
    // deferred call; the flag prevents a second choice.
    chosen_ = true;
    turn_.choose(uid_, Json::object({{"dw", turn_.word().english}}));
  } else if (restingBeats_ > 0) {
    --restingBeats_;
  } else if (nextEvent_ < events_.size()) {
    const Json& event = events_[nextEvent_++];
    turn_.draw(uid_, event);
    if (event["e"]) restingBeats_ = kBeatsBetweenStrokes;
  }
}

void PracticePlayer::actAsGuesser() {
  if (turn_.phase() != Turn::Phase::drawing || turn_.marks() < kMarksForAWrongGuess) return;
  const int now = turn_.secondsPassed();
  // Time alone is not enough: with fewer than 15 marks, even a due right guess gives way to a
  // wrong one.
  if (now >= rightGuess_ && turn_.marks() >= kMarksForTheRightGuess) {
    say(turn_.word().english);
  } else if (now >= nextWrongGuess_) {
    nextWrongGuess_ = now + context_.random.between(10, 25);
    // Keeps the random guess from being the answer by chance.
    std::set<std::string> avoided = {turn_.word().english};
    say(library_.words.pick(Difficulty::easy, context_.random, avoided).english);
  }
}

void PracticePlayer::say(const std::string& text) {
  turn_.guess(uid_, Json::object({{"t", text}}));
}

}  // namespace quibbel::server
