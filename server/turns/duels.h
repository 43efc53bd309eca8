// The store of turn-based games. It tells both players of every change: at once with a push, and
// otherwise in their next start-up fetch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/actor.h"
#include "server/game/library.h"
#include "server/turns/drawings.h"
#include "server/turns/duel.h"

namespace quibbel::server {

class Duels : public Actor {
 public:
  Duels(Context& context, const Library& library);

  std::optional<Duel> find(const std::string& id);
  /// The game with this id, which must be one of the sender's.
  Duel get(const Request& request, const Json& id);
  std::vector<Duel> of(const std::string& uid);
  /// The game of these two players, whoever began it.
  std::optional<Duel> between(const std::string& uid, const std::string& other);
  /// The player's games that wait for a random opponent.
  std::vector<Duel> withoutOpponent(const std::string& uid);
  /// The games that no person is to continue: those without an opponent, and those in which it is a
  /// practice player's move. The one that has waited longest comes first.
  std::vector<Duel> unattended();

  /// Stores what only matters to the player whose move it is.
  void save(const Duel& duel);
  /// Stores a move, and tells both players.
  void publish(Duel& duel);
  /// Gives a guest's games to the account that takes over their progress, bar those against it.
  void transfer(const std::string& guest, const std::string& uid);

  /// The game as the list of the player `uid` holds it.
  Json recordFor(const Duel& duel, const std::string& uid);

  Drawings drawings;

 private:
  std::vector<Duel> select(const std::string& condition, Database::Parameters parameters = {});
  void tell(const std::string& uid, const Json& record);
  Json resign(const Request& request);
  /// Keeps the news of a resignation for a player who is away, and only the latest few of the same
  /// opponent's.
  void keepResignation(const std::string& uid, const Duel& duel);
  /// The player's games, and those whose resignation is reported with this.
  Json takeNews(const std::string& uid);
  void addTurnGames(const Request& request, Json& reply);
  void repeatLostPushes(const Request& request, Json& reply);

  const Library& library_;
};

}  // namespace quibbel::server
