/*
 * Handles what players do in turn-based games, from opening a game to claiming the power-ups
 * earned in it. `open` records the game in `open_duels`; requests to swap or choose a word, draw,
 * take a hint or answer are matched to it through `openGame`, while `submit` takes the id from its
 * body. A handler that changes a game works on its own copy and stores it with `save` or
 * `publish`, so a refusal before that leaves the stored game as it was.
 */
#include "server/turns/duel_moves.h"

#include <algorithm>

#include "server/game/aids.h"
#include "server/game/draw_code.h"

namespace quibbel::server {
namespace {

constexpr int kSwapPrice = 1;

bool isTurnBased(const Request& request) { return request.body["turnBased"].isTrue(); }

Json withOffer(Json reply, const DuelTurn& turn) {
  // Needs a full offer of three words, which `offerWords` lists as easy, medium, hard.
  return reply.set("fw", turn.offer[0]).set("sw", turn.offer[1]).set("tw", turn.offer[2]);
}

Json drawingOf(const DuelTurn& turn, const Request& request) {
  return Json::object(
      {{"gw", turn.word}, {"link", Drawings::link(request.client.origin, turn.archive)}});
}

int coinsWon(const DuelTurn& turn) { return turn.wasGuessed() ? turn.reward : 0; }

Payment paymentFor(const Json& hint) {
  // This flag is looked at first, so a hint that carries both gives `Payment::none`.
  if (hint["turnAdHint"]) return Payment::none;
  return hint["useHint"] ? Payment::freeUse : Payment::powerUps;
}

}  // namespace

DuelMoves::DuelMoves(Context& context, const Library& library, Duels& duels)
    : Actor(context), library_(library), duels_(duels) {
  context_.database.define(R"(
      CREATE TABLE IF NOT EXISTS open_duels (uid TEXT PRIMARY KEY, game TEXT NOT NULL);
      CREATE TABLE IF NOT EXISTS earned_power_ups (uid TEXT PRIMARY KEY, count INTEGER NOT NULL))");
  const std::string handler = "connector.gameHandler.";
  route(handler + "jumpToTurnBasedGame", Access::player, &DuelMoves::open);
  route(handler + "swapDrawingWords", Access::player, &DuelMoves::swapWords);
  route(handler + "submitGame", Access::player, &DuelMoves::submit);
  // Real-time games use these too.
  route(handler + "selectGuessWord", Access::player, &DuelMoves::chooseWord, isTurnBased);
  route(handler + "draw", Access::player, &DuelMoves::draw, isTurnBased);
  route(handler + "hint", Access::player, &DuelMoves::hint, isTurnBased);
  route(handler + "patternGuessCheck", Access::player, &DuelMoves::answer, isTurnBased);
  // The shop sells no single power-ups.
  route("connector.dataBaseHandler.updatePowerUps", Access::keyed, &DuelMoves::claimPowerUp,
        [](const Request& request) { return request.body["powerUps"] == 1; });
}

Json DuelMoves::open(const Request& request) {
  Duel duel = duels_.get(request, request.body["game_id"]);
  // There is one row for each player: opening a second game replaces the first, and the requests
  // that follow then concern the second.
  context_.database.execute("INSERT OR REPLACE INTO open_duels VALUES (?, ?)",
                            {request.uid, duel.id});
  const Move move = duel.moveOf(request.uid);
  if (move == Move::draw) return openDrawing(duel);
  if (move == Move::guess) return openGuess(duel, request);
  if (move == Move::watch) return openWatch(duel, request);
  return Json::object({{"turnOver", true}});
}

/// The words stay the same, so that going back and forth is no free swap.
Json DuelMoves::openDrawing(Duel& duel) {
  if (duel.current().offer.empty()) offerWords(duel.current());
  duels_.save(duel);
  return withOffer(Json::object({{"draw", true}}), duel.current());
}

Json DuelMoves::openGuess(Duel& duel, const Request& request) {
  // The client starts with empty tiles.
  duel.current().hints.clear();
  duels_.save(duel);
  return drawingOf(duel.current(), request).set("guess", true);
}

/// The drawer is paid only now, since the client adds the coins to those that it has fetched.
Json DuelMoves::openWatch(Duel& duel, const Request& request) {
  const DuelTurn& turn = duel.previous();
  // `watch` marks the turn below, after which `moveOf` answers `guess`. Opening the game again
  // therefore does not pay a second time.
  pay(request.uid, turn);
  duel.watch();
  duels_.publish(duel);
  return drawingOf(turn, request)
      .set("myDrawingGuessed", turn.guess)
      .set("rewardCoin", coinsWon(turn));
}

Duel DuelMoves::openGame(const Request& request) {
  const Json row = context_.database.row("SELECT * FROM open_duels WHERE uid = ?", {request.uid});
  return duels_.get(request, row["game"]);
}

Duel DuelMoves::openGame(const Request& request, Move move) {
  Duel duel = openGame(request);
  if (duel.moveOf(request.uid) != move) throw Refusal("not your move");
  return duel;
}

void DuelMoves::offerWords(DuelTurn& turn) {
  // The old words have to be copied before the offer is cleared, since `pick` is handed them for
  // each level. For a first offer the set starts out empty.
  std::set<std::string> used(turn.offer.begin(), turn.offer.end());
  turn.offer.clear();
  for (const Difficulty level : {Difficulty::easy, Difficulty::medium, Difficulty::hard}) {
    turn.offer.push_back(library_.words.pick(level, context_.random, used).english);
  }
}

Json DuelMoves::swapWords(const Request& request) {
  Duel duel = openGame(request, Move::draw);
  Account& account = context_.accounts.edit(request.uid);
  // Payment comes before the new words, so if it throws, the old offer stands.
  payForWord(account, Payment::powerUps, kSwapPrice);
  offerWords(duel.current());
  duels_.save(duel);
  return withOffer(totalsReply(account), duel.current());
}

Json DuelMoves::chooseWord(const Request& request) {
  Duel duel = openGame(request, Move::draw);
  DuelTurn& turn = duel.current();
  turn.word = request.body["dw"].asString();
  // The word has been set on a local copy only, so this refusal leaves the stored turn untouched.
  if (std::ranges::count(turn.offer, turn.word) == 0) throw Refusal("word not offered");
  // The reward is fixed here and stored with the turn, where `pay` and the replies read it later.
  turn.reward = rewardFor(library_.words.find(turn.word)->difficulty);
  // What an abandoned attempt has left is no part of this drawing.
  duels_.drawings.takeStrokes(duel.id);
  duels_.save(duel);
  return totalsReply(context_.accounts.get(request.uid)).set("drawWord", turn.word);
}

Json DuelMoves::draw(const Request& request) {
  const Duel duel = openGame(request, Move::draw);
  const auto code = drawCode(request.body);
  // Strokes go to their own table and not into the duel, which is why the game is not saved here.
  // A code that is left out gets the same empty reply.
  if (code && !isExtension(request.body)) duels_.drawings.addStroke(duel.id, *code);
  return Json::object();
}

Json DuelMoves::submit(const Request& request) {
  Duel duel = duels_.get(request, request.body["game_id"]);
  Account& account = context_.accounts.edit(request.uid);
  // With any other move the drawing has arrived before, and only the reply was lost.
  if (duel.moveOf(request.uid) == Move::draw) {
    if (duel.current().word.empty()) throw Refusal("no word chosen");
    // Takes the strokes, packs them and puts the archive's name on the turn. With a name there,
    // `moveOf` no longer answers `draw`, so a repeated request skips this block and counts no
    // drawing twice.
    duel.send(duels_.drawings.pack(duel.id, duels_.drawings.takeStrokes(duel.id)));
    duels_.publish(duel);
    ++account.turnDrawings;
    ++account.statistics.drawings;
  }
  return Json::object({{"turnDrawCount", account.turnDrawings}});
}

Json DuelMoves::hint(const Request& request) {
  Duel duel = openGame(request, Move::guess);
  DuelTurn& turn = duel.current();
  std::vector<Letter> known;
  // Hints are stored as positions alone: {0, 2} becomes two known letters that have only their
  // position set.
  for (const int position : turn.hints) known.push_back({.position = position});
  const auto letter = pickLetter(*library_.words.find(turn.word),
                                 request.body["wordLang"].asString(), known, context_.random);
  // Refused before the payment, so a hint that cannot be given costs nothing.
  if (!letter) throw Refusal("no letter left");

  Account& account = context_.accounts.edit(request.uid);
  payForHint(account, paymentFor(request.body));
  // Stored so that the next hint counts this letter as known, until `openGuess` clears the list.
  turn.hints.push_back(letter->position);
  duels_.save(duel);
  return hintReply(*letter, account);
}

Json DuelMoves::answer(const Request& request) {
  Duel duel = openGame(request);
  if (duel.moveOf(request.uid) == Move::guess) {
    // With `skip` the text is not compared at all, and the turn ends unsolved.
    const bool solved = !request.body["skip"];
    if (solved &&
        !library_.words.find(duel.current().word)->isNamedBy(request.body["t"].asString())) {
      // A wrong guess changes nothing in the game, so the turn stays open for another try.
      return Json::object({{"guessed", false}});
    }
    duel.answer(solved);
    duels_.publish(duel);
    // `answer` has just moved the turn to the front, so it is now `previous()`. For a word worth
    // 40, the guesser gets 40 coins here and the drawer 40 in `openWatch`; a skipped word brings
    // neither of them anything.
    pay(request.uid, duel.previous());
    if (solved) ++context_.accounts.edit(request.uid).statistics.guesses;
  }
  // An answer that is repeated, because its reply was lost, gets that reply again.
  const DuelTurn& turn = duel.previous();
  // The front turn has to be one that this player has answered. In a new game it is still the open
  // turn, whose `guess` is empty, so a drawer who tries to answer is refused.
  if (turn.guesser != request.uid || turn.guess.empty()) throw Refusal("not your move");
  return Json::object(
      {{"guessed", turn.wasGuessed()}, {"rewardCoin", coinsWon(turn)}, {"gw", turn.word}});
}

// A guessed turn also earns one power-up, which is only counted here and reaches the account
// through `claimPowerUp`. The first one creates the row with 1, and later ones add to it.
void DuelMoves::pay(const std::string& uid, const DuelTurn& turn) {
  if (!turn.wasGuessed()) return;
  context_.accounts.edit(uid).coins += turn.reward;
  context_.database.execute(
      "INSERT INTO earned_power_ups VALUES (?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
      {uid});
}

Json DuelMoves::claimPowerUp(const Request& request) {
  // Check and deduction are one statement. With a count of 2, two claims succeed; the third
  // matches no row and is refused.
  const int claimed = context_.database.execute(
      "UPDATE earned_power_ups SET count = count - 1 WHERE uid = ? AND count > 0", {request.uid});
  if (claimed == 0) throw Refusal("nothing earned");
  Account& account = context_.accounts.edit(request.uid);
  return Json::object({{"powerUps", ++account.powerUps}, {"coins", account.coins}});
}

}  // namespace quibbel::server
