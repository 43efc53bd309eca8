/*
 * Plays the game at random to find states that no planned test reaches. Each monkey drives one
 * player with weighted habits, from taps and typing to lost connections and restarts. runMonkeys
 * lets them act in turn in one shared world and regularly demands that all of them find their way
 * back to a connected main menu, which shows that no state is a dead end. addMixedCompany supplies
 * players of different languages, platforms and screen sizes.
 */
#include "tests/support/monkey.h"

#include <algorithm>

#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/widgets/keyboard.h"
#include "net/networker.h"
#include "screens/scenes.h"
#include "server/core/account.h"

namespace quibbel::test {
namespace {

constexpr int kActionsBetweenHomecomings = 1500;
// Enough for a whole game to run out by itself.
constexpr int kStepsHome = 3000;

const std::string kTexts[] = {"a",
                              "Mia",
                              "Leo",
                              "house",
                              "房子",
                              "ねこ",
                              "Äpfel",
                              " ",
                              "secret12",
                              "mia@example.com",
                              "<b>&amp;</b>",
                              "%s{}\\",
                              "\xC3\x28\xFF",
                              "../../x",
                              "🎨🎨",
                              std::string(300, 'W')};

}  // namespace

Monkey::Monkey(World& world, Player& player, std::uint64_t seed)
    : world_(world), player_(player), random_(seed) {}

void Monkey::act() {
  struct Habit {
    int weight;
    Callback act;
  };
  // The weights add up to 993, so a tap on a control comes about six times in ten and an exit
  // about once in a thousand actions.
  const Habit habits[] = {
      {600, [&] { tapSomething(); }},
      {60, [&] { player_.tapAt(anywhere()); }},
      {80, [&] { scribble(); }},
      {90, [&] { typeSomething(); }},
      {20, [&] { player_.pressBack(); }},
      {120, [&] { world_.advance(random_.between(100, 1500)); }},
      {10, [&] { changeAdOutcome(); }},
      {5, [&] { minimiseForAWhile(); }},
      {5, [&] { player_.network().cut(); }},
      {2, [&] { goOfflineForAWhile(); }},
      {1, [&] { player_.device().exit(); }},
  };
  int total = 0;
  for (const Habit& habit : habits) total += habit.weight;
  // Subtracts weights until the draw is used up: 650 leaves 50 after the first habit and falls
  // below zero at the second, a tap anywhere. As the draw is at most the total, a habit is always
  // found.
  int draw = random_.between(1, total);
  std::ranges::find_if(habits, [&](const Habit& habit) {
    return (draw -= habit.weight) <= 0;
  })->act();
  // Any habit may have ended the app, not only the last one, and the next action needs it running.
  restartIfEnded();
}

void Monkey::goHome() {
  // Undoes what changeAdOutcome may have left, so that a refused ad does not stand in the way.
  player_.device().adOutcome = AdOutcome::watched;
  for (int step = 0; step < kStepsHome && !isHome(); ++step) {
    // Presses back one time in three and taps otherwise, since some screens may only be left by a
    // control.
    random_.between(0, 2) == 0 ? player_.pressBack() : tapSomething();
    restartIfEnded();
    world_.advance(400);
  }
  // Adds no waiting of its own: it fails at once if the loop ran out of steps.
  player_.waitUntil(
      "a way back to the main menu", [this] { return isHome(); }, 0);
}

void Monkey::tapSomething() {
  const std::vector<DisplayObject> controls = player_.controls();
  player_.tapAt(controls.empty() ? anywhere() : random_.pick(controls).visibleBounds().centre());
}

void Monkey::scribble() {
  std::vector<Point> points(random_.between(2, 6));
  for (Point& point : points) point = anywhere();
  player_.drag(points);
}

void Monkey::typeSomething() {
  // Without a keyboard there is no field to type into, but a tap may open one for a later action.
  if (!player_.engine().keyboard().isUp()) return tapSomething();
  if (random_.between(0, 2) == 0) player_.clearField();
  // Asked again, because clearing the field came in between.
  if (player_.engine().keyboard().isUp()) player_.type(random_.pick(kTexts));
  if (random_.between(0, 1) == 0) player_.pressEnter();
}

void Monkey::minimiseForAWhile() {
  player_.minimise();
  world_.advance(random_.between(0, 5000));
  player_.restore();
}

void Monkey::goOfflineForAWhile() {
  player_.network().setOnline(false);
  world_.advance(random_.between(100, 15'000));
  // Makes sure that something is touched while there is no connection.
  tapSomething();
  player_.network().setOnline(true);
}

void Monkey::changeAdOutcome() {
  // Watched is listed twice, so it comes up half the time and the other two a quarter each.
  player_.device().adOutcome = random_.pick(std::array{AdOutcome::watched, AdOutcome::watched,
                                                       AdOutcome::closedEarly, AdOutcome::refused});
}

void Monkey::restartIfEnded() {
  if (!player_.device().exited) return;
  player_.quit();
  player_.launch();
}

bool Monkey::isHome() const {
  // Without a back key the hub cannot be closed, and is as much home as there is.
  const bool atHome =
      player_.sees("playup") || (player_.config().isIOS() && player_.sees("topbar"));
  // The menu alone is not enough: after a cut, the client must also have connected again.
  return player_.scene() == MAINMENU_SCENE && atHome &&
         player_.config().class_.NETWORKER->isConnected();
}

Point Monkey::anywhere() {
  const Size size = player_.engine().stage().size();
  return {random_.fraction() * size.width, random_.fraction() * size.height};
}

void runMonkeys(World& world, const std::vector<Player*>& players, std::uint64_t seed,
                int actions) {
  Random random(seed);
  std::vector<Monkey> monkeys;
  monkeys.reserve(players.size());
  // Each monkey gets its own generator, seeded from the one seed, so its choices do not depend on
  // how often the others draw.
  for (Player* player : players) monkeys.emplace_back(world, *player, random.between(0, 1 << 30));
  for (int action = 1; action <= actions; ++action) {
    // Takes turns: with four monkeys, action 1 goes to the second and action 4 to the first. The
    // list of players must not be empty.
    monkeys[action % monkeys.size()].act();
    // With 4000 actions, they go home after 1500, 3000 and 4000.
    if (action % kActionsBetweenHomecomings == 0 || action == actions) {
      for (Monkey& monkey : monkeys) monkey.goHome();
    }
  }
}

std::vector<Player*> addMixedCompany(World& world) {
  // The first player is a bare device without an account, launched only at the end.
  std::vector<Player*> players{&world.addDevice({.language = "zh"})};
  const auto seasoned = [](server::Account& account) { account.statistics.games = 20; };
  players.push_back(&world.addPlayer({.name = "Mia", .language = "en", .account = seasoned}));
  players.push_back(&world.addPlayer(
      {.name = "Leo", .language = "ja", .display = Size{1080, 2340}, .platform = Platform::ios}));
  // Set between the additions, so that Mia and Leo were added before the change and Noor after it.
  world.group = "B";
  players.push_back(&world.addPlayer({.name = "Noor",
                                      .language = "de",
                                      .display = Size{1536, 2048},
                                      .platform = Platform::amazon}));
  // Leaves out the device, which has not been launched and takes no part in the friendships.
  const auto registered = std::span(players).subspan(1);
  for (Player* player : registered) {
    world.server().editAccount(player->uid(), [&](server::Account& account) {
      for (const Player* other : registered) {
        if (other != player) account.friends.push_back(other->uid());
      }
    });
    // The friends were added on the server behind the client's back; a new start lets it load
    // them.
    player->restart();
  }
  players.front()->launch();
  players.front()->waitForMainMenu();
  return players;
}

}  // namespace quibbel::test
