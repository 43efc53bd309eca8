// Finds opponents for turn-based games. A friend is asked for by id. A random game begins without
// an opponent, and once it is drawn goes to the next player who asks for one, or a little later to
// a practice player, whose moves are made here too.
#pragma once

#include <string>

#include "server/turns/duels.h"

namespace quibbel::server {

class Matchmaker : public Actor {
 public:
  Matchmaker(Context& context, const Library& library, Duels& duels);

 private:
  Json match(const Request& request);
  Duel withFriend(const Account& player, const std::string& friendUid, const Json& version);
  Duel withAnybody(const Account& player);
  void noteVersion(const Request& request, Json& reply);
  void playUnattended();
  void playAsPracticePlayer(Duel& duel);

  const Library& library_;
  Duels& duels_;
};

}  // namespace quibbel::server
