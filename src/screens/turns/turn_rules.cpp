/*
 * Works out the state of turn-based games from their records alone, without touching the display.
 * The list functions change the caller's vector in place, whereas the search for a pending move
 * works on its own copy. Ages are reduced to one unit first, and the wording functions then rely
 * on that unit and count.
 */
#include "screens/turns/turn_rules.h"

#include <algorithm>

namespace quibbel::turns {
namespace {

// These are counted in minutes: a day is 1440 and a month, taken as 30 days, is 43200.
constexpr std::int64_t kHour = 60;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kMonth = 30 * kDay;
constexpr std::int64_t kStaleDays = 20;
constexpr std::size_t kReplaySteps = 100;

bool awaitsGuess(const TurnRecord& turn) { return !turn.dlink.empty() && turn.guess.empty(); }

Mover moverIf(bool playersMove) { return playersMove ? Mover::player : Mover::opponent; }

/// A second drawing waits for the player, who gets to it only by way of the first.
Mover moverAfter(const TurnRecord& first, std::string_view uid) {
  // As the drawer of the first picture, the player may go on only once it has been answered; until
  // then it is nobody's move.
  if (first.duid == uid) {
    const bool answered = first.guess == "guessed" || first.guess == "skipped";
    return answered && !first.dlink.empty() ? Mover::player : Mover::nobody;
  }
  return first.guid == uid ? moverIf(awaitsGuess(first)) : Mover::nobody;
}

}  // namespace

// With two records the second decides. Its drawer is to move while it has no link, its guesser
// while a linked drawing has no answer. In that last case the first record must be settled too. No
// records, or a uid in neither role, gives nobody.
Mover whoseMove(const TurnGame& game, std::string_view uid) {
  const std::vector<TurnRecord>& turns = game.turn_details;
  if (turns.empty()) return Mover::nobody;
  const bool isSecond = turns.size() > 1;
  const TurnRecord& turn = turns[isSecond ? 1 : 0];
  if (turn.duid == uid) return moverIf(turn.dlink.empty());
  if (turn.guid != uid) return Mover::nobody;
  return isSecond && awaitsGuess(turn) ? moverAfter(turns[0], uid) : moverIf(awaitsGuess(turn));
}

bool isRandomOpponent(const TurnGame& game) {
  return game.showRandom || (game.turn_details.size() == 1 && game.turn_details[0].refUids);
}

std::optional<TurnGame> pendingMove(std::vector<TurnGame> games, std::string_view uid,
                                    const Json& first) {
  // The partition is stable, so the games behind the preferred one keep their order.
  std::stable_partition(games.begin(), games.end(),
                        [&](const TurnGame& game) { return game.game_id == first; });
  for (const TurnGame& game : games) {
    if (!game.resigned && whoseMove(game, uid) == Mover::player) return game;
  }
  return std::nullopt;
}

Age Age::between(std::int64_t then, double now) {
  const auto minutes =
      static_cast<std::int64_t>(std::max(now - static_cast<double>(then), 0.0) / 60);
  // Units change only when full, so 59 minutes stay "mins", 90 become 1 "hours", and a count of 0
  // occurs only with "mins".
  if (minutes < kHour) return {minutes, "mins"};
  if (minutes < kDay) return {minutes / kHour, "hours"};
  if (minutes < kMonth) return {minutes / kDay, "days"};
  return {minutes / kMonth, "months"};
}

bool Age::isStale() const { return unit == "months" || (unit == "days" && count >= kStaleDays); }

std::string listedAge(const Age& age, const Translate& translate) {
  if (age.count == 0) return translate("just now");
  // The blank is part of the text to translate: 5 "mins" asks for " mins ago", and the count is
  // put directly before it.
  const std::string words = translate(" " + std::string(age.unit) + " ago");
  return age.unit == "months" ? words : std::to_string(age.count) + words;
}

std::string waitingTime(const Age& age, const Translate& translate) {
  std::string unit = translate(age.unit);
  if (age.unit == "months") return unit;
  if (age.count > 0) return std::to_string(age.count) + unit;
  // The blank after the 1 stands alone, also where the unit brings one of its own.
  return "1 " + unit.substr(std::min(unit.find_first_not_of(' '), unit.size()));
}

void eraseGame(std::vector<TurnGame>& games, const Json& id) {
  std::erase_if(games, [&](const TurnGame& game) { return game.game_id == id; });
}

void updateGame(std::vector<TurnGame>& games, const TurnGame& update) {
  const Json& superseded = update.received["deleteGameId"];
  // The replaced game is erased before the search, as erasing would invalidate the iterator found.
  if (superseded && superseded != update.game_id) eraseGame(games, superseded);
  const auto known = std::ranges::find(games, update.game_id, &TurnGame::game_id);
  if (known == games.end()) return games.push_back(update);
  *known = update;
}

std::vector<std::vector<std::string>> replayBatches(const Json& codes) {
  // Rounds (n - 1) / 100 up: 250 codes give batches of 3, so 84 steps; 200 give 100 batches of 2
  // and an empty last one. A single code gives size 0, which no batch ever matches, so it stays in
  // the first.
  const std::size_t size = (codes.size() + kReplaySteps - 2) / kReplaySteps;
  std::vector<std::vector<std::string>> batches(1);
  for (const Json& code : codes.items()) {
    batches.back().push_back(code.asString());
    if (batches.back().size() == size) batches.emplace_back();
  }
  return batches;
}

}  // namespace quibbel::turns
