// The two players of a turn-based game as the versus screen and the turn's result show them.
#pragma once

#include "data/records.h"
#include "engine/text/text.h"

namespace quibbel {
class Config;
}

namespace quibbel::turns {

/// The local player stands on the left.
enum class Side { left, right };

struct DuellistParams {
  Side side = Side::left;
  Point at;
  /// The versus screen shows the local player's avatar frame, and keeps a random opponent hidden.
  bool beforeTurn = false;
};

struct Duellist {
  /// Its origin is the middle of the frame.
  Group panel;
  /// The name and the star, inside the panel.
  Group labels;
  Size size;
};

/// An opponent who is still being looked for gets an empty frame.
Duellist newDuellist(Config& config, const Group& parent, const PlayerDetails& player,
                     const DuellistParams& params);
void addVersus(Config& config, const Group& parent, Point at);

/// The tilted star with the number of the turn.
struct TurnBadge {
  Group group;
  Text number;
};

TurnBadge newTurnBadge(Config& config, const Group& parent, Point at, int turn);

}  // namespace quibbel::turns
