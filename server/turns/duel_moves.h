// The moves of turn-based games. A player first opens a game's turn; the routes of the turn itself
// name no game, so the open one is stored, and outlasts a lost connection and a restart.
#pragma once

#include "server/turns/duels.h"

namespace quibbel::server {

class DuelMoves : public Actor {
 public:
  DuelMoves(Context& context, const Library& library, Duels& duels);

 private:
  Json open(const Request& request);
  Json openDrawing(Duel& duel);
  Json openGuess(Duel& duel, const Request& request);
  Json openWatch(Duel& duel, const Request& request);
  Duel openGame(const Request& request);
  /// The same, in which this must be the sender's move.
  Duel openGame(const Request& request, Move move);

  void offerWords(DuelTurn& turn);
  Json swapWords(const Request& request);
  Json chooseWord(const Request& request);
  Json draw(const Request& request);
  Json submit(const Request& request);
  Json hint(const Request& request);
  Json answer(const Request& request);
  /// A guessed word pays coins, and earns a power-up that the client then asks for by itself.
  void pay(const std::string& uid, const DuelTurn& turn);
  Json claimPowerUp(const Request& request);

  const Library& library_;
  Duels& duels_;
};

}  // namespace quibbel::server
