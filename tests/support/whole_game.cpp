/*
 * Plays real-time rounds by polling: a stretch of virtual time passes, then whoever draws takes a
 * word and draws, and one guesser types the answer. The word and the phase are read from the
 * server's turn, while the client's own game tells which role it is in, so drawing and guessing
 * wait until both sides agree. The other half builds a game screen straight from score rows, for
 * looks that need no server room.
 */
#include "tests/support/whole_game.h"

#include "core/scene_names.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "screens/game/game_class.h"
#include "screens/game_scene_params.h"
#include "screens/results/inter_score_board.h"
#include "screens/shop/shop_class_v2.h"
#include "server/areas.h"
#include "server/game/turn.h"
#include "tests/support/match.h"

namespace quibbel::test {
namespace {

constexpr double kThinkingTime = 500;
constexpr double kSceneChangeTime = 500;
// At 500 ms a thought this allows 1,000,000 ms of virtual time, nearly 17 minutes, and the pauses
// after drawings come on top.
constexpr int kMostThoughts = 2000;

const server::Turn* turnOf(World& world, const Player& player) {
  return world.server().areas().rooms.turnOf(player.uid());
}

// Asks client and server alike, since either may be a step ahead at a change of turn. A true
// answer also means that the server has a turn, on which guessTheWord relies.
bool hasRole(World& world, const Player& player, bool drawer) {
  const auto game = Match::gameOf(player);
  const server::Turn* turn = turnOf(world, player);
  return game && game->round() && game->imDrawer() == drawer && turn &&
         turn->phase() == server::Turn::Phase::drawing;
}

// The tap comes before the role check, because hasRole holds only in the drawing phase and the
// word is taken ahead of it.
void drawIfDrawer(World& world, Player& player) {
  tapIfSeen(player, "frewordup");
  if (!hasRole(world, player, true)) return;
  Match::draw(player, {{-200, 0}, {0, -200}, {200, 0}});
  world.advance(kThinkingTime);
}

// Call it only right after hasRole, with no frame in between, or the turn may be gone and the
// pointer null. The server keeps the word in English, so it is translated into the player's own
// language before it is typed.
void guessTheWord(World& world, Player& player) {
  const std::string& word = turnOf(world, player)->word().english;
  Match::guess(player, player.config().class_.TRANSLATIONS->getWord(word));
}

}  // namespace

void tapIfSeen(Player& player, const std::string& label) {
  const auto found = player.findAll(label);
  if (!found.empty()) player.tapAt(found.front().visibleBounds().centre());
}

void playUntil(World& world, const std::vector<Player*>& players,
               const std::function<bool()>& done) {
  // The condition is tested before the first frame, so nothing is played if it holds already.
  for (int i = 0; i < kMostThoughts && !world.advanceUntil(done, kThinkingTime); ++i) {
    for (Player* player : players) drawIfDrawer(world, *player);
    // Roles are looked up afresh, since each drawing has let 500 ms pass. The search starts at the
    // front every time, so one guesser at most types per thought.
    const auto guesser = std::ranges::find_if(
        players, [&](Player* player) { return hasRole(world, *player, false); });
    if (guesser != players.end()) guessTheWord(world, **guesser);
  }
  // The loop also ends when the thoughts run out; this last check, with no time left to wait,
  // tells that case from success.
  players.front()->waitUntil("the game to get there", done, 0);
}

void playToTheEnd(World& world, const std::vector<Player*>& players) {
  playUntil(world, players, [&] {
    // A board that is not final does not count, so play goes on past it.
    const auto board = inter_scoreBoard::getInstance(players.front()->config());
    return board && board->isFinal();
  });
}

void leaveResults(Player& player) {
  player.tap("continueup");
  player.waitUntilGone("continueup");
  // The shop does not have to open after the rewards, so it is closed only if it is there once the
  // button has gone.
  if (shopClass_v2::getInstance(player.config())) player.tap("closeadup");
  player.waitUntil("the main menu", [&] { return player.scene() == MAINMENU_SCENE; });
}

std::vector<ScoreRow> sampleScores(Player& player, const std::vector<int>& scores) {
  std::vector<ScoreRow> rows = {
      {.uid = player.uid(), .nametoview = player.profile().getUserName(), .currentAvatar = "a1"},
      {.uid = "P901", .nametoview = "Leo", .currentAvatar = "a2", .isSubscribed = true},
      {.uid = "G902", .nametoview = "Guest482", .currentAvatar = "a3"},
      {.uid = "P903", .nametoview = "小雨", .currentAvatar = "a4"},
      {.uid = "P904", .nametoview = "Maximiliane2010", .currentAvatar = "a5"},
      {.uid = "U905", .nametoview = "Pip (bot)", .currentAvatar = "a6"}};
  // The number of scores decides the number of rows: two scores leave the player and Leo. More
  // than six would add rows without uid or name.
  rows.resize(scores.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].score = scores[i];
    player.allowText(rows[i].nametoview);
  }
  return rows;
}

gameClass& stageGame(Player& player, const std::vector<ScoreRow>& scores, bool isInParty) {
  gotoGameScene(player.config(), {});
  const Runtime& runtime = player.engine().runtime();
  const double start = runtime.now();
  // The game is built only after the scene change has had its 500 ms, counted from the call above.
  player.waitUntil("the scene's fade", [&] { return runtime.now() > start + kSceneChangeTime; });
  Json users = Json::array();
  std::vector<scoreEntry> entries;
  for (const ScoreRow& row : scores) {
    users.push(Json::object({{"uid", row.uid},
                             {"nametoview", row.nametoview},
                             {"currentAvatar", row.currentAvatar},
                             {"isSubscribed", row.isSubscribed ? 1 : 0}}));
    // The user records carry no score, so the scores go in separately once the game exists.
    entries.push_back({.uid = row.uid, .name = row.nametoview, .score = row.score});
  }
  const Group view = player.engine().scenes().scene(GAME_SCENE)->view();
  const auto game =
      gameClass::new_(player.config(), {.group = view, .isInParty = isInParty, .users = users});
  game->setScore(entries);
  return *game;
}

}  // namespace quibbel::test
