/*
 * Keeps the rules of a turn-based game as changes to a short list of turns, and converts a game to
 * JSON and back. `moveOf` works out from the turns alone what a player may do; `send`, `watch` and
 * `answer` change the turns and with them its result. These three do not check whose move it is,
 * so callers ask `moveOf` first.
 */
#include "server/turns/duel.h"

namespace quibbel::server {
namespace {

constexpr int kEasyReward = 20;

Json storedTurn(const DuelTurn& turn) {
  return Json::object({{"drawer", turn.drawer},
                       {"guesser", turn.guesser},
                       {"offer", Json::arrayOf(turn.offer)},
                       {"word", turn.word},
                       {"reward", turn.reward},
                       {"archive", turn.archive},
                       {"guess", turn.guess},
                       {"watched", turn.watched},
                       {"hints", Json::arrayOf(turn.hints)}});
}

// Mirrors `storedTurn`: a field that is added to only one of them is lost when the game is next
// loaded.
DuelTurn readTurn(const Json& record) {
  DuelTurn turn{.drawer = record["drawer"].asString(),
                .guesser = record["guesser"].asString(),
                .offer = record["offer"].asStrings(),
                .word = record["word"].asString(),
                .reward = record["reward"].asInt(),
                .archive = record["archive"].asString(),
                .guess = record["guess"].asString(),
                .watched = record["watched"].isTrue()};
  for (const Json& position : record["hints"].items()) turn.hints.push_back(position.asInt());
  return turn;
}

}  // namespace

// Difficulties numbered 0, 1 and 2 give 20, 40 and 60 coins.
int rewardFor(Difficulty difficulty) { return kEasyReward * (static_cast<int>(difficulty) + 1); }

Duel Duel::fromStoredForm(const Json& record) {
  Duel duel{.id = record["id"].asString(),
            .player1 = record["player1"].asString(),
            .player2 = record["player2"].asString(),
            .round = record["round"].asInt(),
            .lastModified = record["lastModified"].asInt64()};
  for (const Json& turn : record["turns"].items()) duel.turns.push_back(readTurn(turn));
  return duel;
}

Json Duel::storedForm() const {
  Json record = Json::object({{"id", id},
                              {"player1", player1},
                              {"player2", player2},
                              {"round", round},
                              {"lastModified", lastModified}});
  for (const DuelTurn& turn : turns) record.edit("turns").push(storedTurn(turn));
  return record;
}

const std::string& Duel::opponentOf(const std::string& uid) const {
  return uid == player1 ? player2 : player1;
}

Move Duel::moveOf(const std::string& uid) const {
  if (current().archive.empty()) return current().drawer == uid ? Move::draw : Move::none;
  if (current().guesser != uid) return Move::none;
  // Players see how their own last drawing fared before they guess the next. When B has answered
  // A's drawing and sent one back, A gets `watch`, and `guess` once the front turn is watched.
  return turns.size() > 1 && !turns.front().watched ? Move::watch : Move::guess;
}

void Duel::join(const std::string& uid) {
  player2 = uid;
  current().guesser = uid;
}

void Duel::send(std::string archive) {
  current().archive = std::move(archive);
  // No `watch` comes before the first drawing is guessed, so the streak goes up here instead. A
  // new game goes from 1 to 2 at the first `send` and to 3 at the first `watch`.
  if (turns.size() == 1) ++round;
}

void Duel::watch() {
  previous().watched = true;
  ++round;
}

void Duel::answer(bool guessed) {
  current().guess = guessed ? "guessed" : "skipped";
  if (!guessed) round = 1;
  // The answered turn moves to the front and any older one is dropped. The new list is built from
  // copies before it is assigned, so `current()` still reads the old turns.
  turns = {current(), {.drawer = current().guesser, .guesser = current().drawer}};
}

}  // namespace quibbel::server
