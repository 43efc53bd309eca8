// The overlay that shows the word when the server ends a drawing.
#pragma once

namespace quibbel {
class Config;
class Json;
}  // namespace quibbel

namespace quibbel::game {

/// The overlay does not depend on the game screen: it shows even when that has closed meanwhile.
/// `gameTimer` is the time that was left, for the analytics.
void revealWord(Config& config, const Json& push, int gameTimer);

}  // namespace quibbel::game
