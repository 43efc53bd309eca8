/*
 * Runs a real-time game with several clients in one world. The constructor brings the players into
 * the game, and startTurn then has to be called for each turn before word or wordFor can answer.
 * Some facts come from the server's turn and others from each client's game screen, so the steps
 * wait until both sides agree. The static helpers work on a single player and need no Match.
 */
#include "tests/support/match.h"

#include "core/translations.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/game/game_class.h"
#include "screens/game/swap_word_class.h"
#include "screens/game_scene_params.h"
#include "screens/scenes.h"
#include "server/areas.h"
#include "server/game/turn.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {

Match::Match(World& world, std::vector<Player*> players)
    : world_(world), players_(std::move(players)) {
  for (Player* player : players_) joinLobby(*player);
  // A second loop, because the game may not open for the first player until the later ones have
  // joined.
  for (Player* player : players_) {
    player->waitUntil("the game", [player] { return gameOf(*player) != nullptr; });
  }
}

void Match::startTurn() {
  world_.advanceUntil([this] {
    // The first player's id is enough to find the turn that the whole room shares. There may be
    // none between turns.
    const server::Turn* turn = world_.server().areas().rooms.turnOf(players_.front()->uid());
    return turn != nullptr && turn->phase() == server::Turn::Phase::choosing;
  });
  // The server is already choosing, but the clients need a moment to show it. Only a client with
  // the word choice open is tapped below.
  world_.advance(200);
  for (Player* player : players_) {
    if (swapWordClass::getInstance(player->config())) player->tap("frewordup");
  }
  for (Player* player : players_) {
    player->waitUntil("the turn", [player] { return gameOf(*player)->round() != nullptr; });
  }
}

std::string Match::word() const {
  // Needs a running turn, as turnOf answers null without one.
  return world_.server().areas().rooms.turnOf(players_.front()->uid())->word().english;
}

std::string Match::wordFor(const Player& player) const {
  return player.config().class_.TRANSLATIONS->getWord(word());
}

std::shared_ptr<gameClass> Match::stage(World& world, Player& player, gameParams params) {
  // An earlier game is ended in place, with the scene kept. Otherwise the game scene is opened
  // first and given time to appear.
  if (const auto earlier = gameOf(player)) {
    earlier->GameOver();
  } else {
    gotoGameScene(player.config(), {});
    world.advance(500);
  }
  // Replaces whatever group the caller passed.
  params.group = player.engine().scenes().scene(GAME_SCENE)->view();
  return gameClass::new_(player.config(), params);
}

std::shared_ptr<gameClass> Match::gameOf(const Player& player) {
  return gameClass::getInstance(player.config());
}

void Match::guess(Player& player, const std::string& text) {
  player.type(text);
  player.pressEnter();
}

void Match::draw(Player& player, std::vector<Point> points) {
  const Point centre = gameOf(player)->canvas().area().centre();
  for (Point& point : points) point = point + centre;
  player.drag(points);
}

}  // namespace quibbel::test
