// Plays one seat of one turn for the computer. It cannot see: as a drawer it follows a sketch, and
// as a guesser it knows the word and only pretends to search for it.
#pragma once

#include <string>
#include <vector>

#include "server/core/actor.h"
#include "server/game/library.h"
#include "server/game/turn.h"

namespace quibbel::server {

class PracticePlayer : public Actor {
 public:
  PracticePlayer(Context& context, const Library& library, Turn& turn, std::string uid);

 private:
  void actAsDrawer();
  void actAsGuesser();
  void say(const std::string& text);

  const Library& library_;
  Turn& turn_;
  std::string uid_;

  bool chosen_ = false;
  std::vector<Json> events_;
  std::size_t nextEvent_ = 0;
  int restingBeats_ = 0;

  /// Seconds into the turn.
  int nextWrongGuess_ = 0;
  int rightGuess_ = 0;
};

}  // namespace quibbel::server
