// What a game tells the turbo overlay, which stands in for the between-rounds board and the reveal.
#pragma once

#include <optional>

#include "engine/base/callback.h"

namespace quibbel {
class gameClass;
class Json;
class turboGameClass;
}  // namespace quibbel

namespace quibbel::game {

/// Takes the place of a live overlay. It lies over the whole game, feed and notices included.
void openTurboOverlay(gameClass& game, std::optional<int> noOfRounds);

/// These take the word-select push. The word choice opens once the overlay's board has closed.
void announceOwnTurn(turboGameClass& turbo, const Json& push, Callback openWordChoice);
void announceNextDrawer(turboGameClass& turbo, const Json& push);

/// Takes the reveal push.
void announceOutcome(turboGameClass& turbo, const Json& push);

}  // namespace quibbel::game
