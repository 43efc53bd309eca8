/*
 * Runs whole clients through random play, spoiled messages, lost connections and killed processes,
 * and then checks what must have survived. Each trial builds its own world and quickens its games
 * before any player is added. Monkeys do the playing; afterwards the client's balances are
 * compared with the server's, or missing content is looked for. A claim that fails is thrown as an
 * exception by require.
 */
#include "tests/support/trials.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "data/profile_manager.h"
#include "server/core/account.h"
#include "tests/support/hostile_server.h"
#include "tests/support/monkey.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {
namespace {

constexpr double kSpoiledShare = 0.15;
constexpr int kActionsBetweenRestarts = 150;
constexpr double kLongestGame = 120'000;

void require(bool holds, std::string_view claim) {
  if (!holds) throw std::runtime_error(fmt::format("It does not hold that {}.", claim));
}

void requireNothingMissing(World& world) {
  const auto missing = world.takeMissingContent();
  require(missing.empty(), fmt::format("all content is there: {}", fmt::join(missing, ", ")));
}

void requireBalancesAgree(Player& player) {
  const server::Account account = player.account();
  require(player.profile().getCoinsCount() == account.coins, "the coins agree");
  require(player.profile().getPowerUps() == account.powerUps, "the power-ups agree");
  require(player.profile().getTrophyCount() == account.trophies, "the trophies agree");
}

void quickenGames(World& world) {
  world.serverOptions.pace = {
      .practiceWait = 1, .countdown = 2, .betweenTurns = 7, .wordChoice = 4, .turn = 12};
}

/// Starts a client on each of the two data folders that the world's folder holds.
std::vector<Player*> startPair(World& world) { return {&world.addPlayer(), &world.addPlayer()}; }

[[noreturn]] void playUntilKilled(const std::filesystem::path& folder, std::uint64_t seed,
                                  int ready) {
  World world(folder);
  quickenGames(world);
  const auto players = startPair(world);
  // Closing the pipe tells the parent that both clients have started. The play that follows is as
  // good as endless, so that the parent's signal is what ends it.
  close(ready);
  runMonkeys(world, players, seed, std::numeric_limits<int>::max() - 1);
  // Ends the child without running the exit handlers and static destructors it has inherited from
  // the parent.
  _exit(0);
}

void playAndKill(const std::filesystem::path& folder, Random& random) {
  const int seed = random.between(0, 1 << 30);
  std::array<int, 2> ready{};
  require(pipe(ready.data()) == 0, "a pipe can be made");
  const pid_t child = fork();
  require(child >= 0, "a process can be started");
  if (child == 0) {
    try {
      playUntilKilled(folder, seed, ready[1]);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      _exit(1);
    }
  }
  // The parent must give up its own writing end, or the read below would never see the end of the
  // pipe.
  close(ready[1]);
  char none = 0;
  // Nothing is ever written: a result of 0 means that the child has closed its end. A child that
  // died while starting gives the same result, and is found out by its exit status below.
  require(read(ready[0], &none, 1) == 0, "the process starts to play");
  close(ready[0]);
  // The random pause, in real time, lets the kill strike at a different point of play in each
  // round.
  std::this_thread::sleep_for(std::chrono::milliseconds(random.between(0, 400)));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
          "the process played until it was killed");
}

}  // namespace

void monkeyTrial(std::uint64_t seed, int actions) {
  World world;
  world.serverOptions.seed = seed;
  quickenGames(world);
  runMonkeys(world, addMixedCompany(world), seed, actions);
  requireNothingMissing(world);
}

void hostileTrial(std::uint64_t seed, int actions) {
  World world;
  world.serverOptions.seed = seed;
  quickenGames(world);
  // A guest may sign in to another account, so only the registered players take part.
  std::vector<Player*> players = addMixedCompany(world);
  players.erase(players.begin());
  std::vector<std::string> uids;
  std::vector<Monkey> monkeys;
  for (Player* player : players) {
    uids.push_back(player->uid());
    // Multiplying by the number of players keeps the seeds of neighbouring trials apart: with
    // three players, seed 5 gives 15, 16 and 17, and seed 6 goes on from 18.
    monkeys.emplace_back(world, *player, seed * players.size() + monkeys.size());
  }
  {
    // The block ends the hostile server's life before the final checks, which need honest answers.
    const HostileServer hostile(world, seed, kSpoiledShare);
    for (int action = 0; action < actions; ++action) {
      monkeys[action % monkeys.size()].act();
      // A lost push may leave a screen waiting for good, and the others want visiting too.
      if (action % kActionsBetweenRestarts == 0) {
        // The players take turns: with three of them, action 0 restarts the first, 150 the second,
        // 300 the third and 450 the first again.
        Player& player = *players[action / kActionsBetweenRestarts % players.size()];
        player.quit();
        player.launch();
      }
    }
  }
  // A fresh start makes the client take up its account anew, so that what is compared is not left
  // over from the spoiled messages.
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i]->restart();
    require(players[i]->uid() == uids[i], "the account is kept");
    requireBalancesAgree(*players[i]);
  }
  for (const auto& entry : std::filesystem::directory_iterator(world.folder())) {
    const std::string name = entry.path().filename();
    require(name == "server" || name.starts_with("player"), "no file leaves the data folders");
  }
}

// Cuts the connection at the given message, counted from 1 after the last tap. The result is false
// when the game sends fewer messages than that within the time allowed; the connection is then cut
// all the same, and the checks are still made.
bool cutTrial(int message) {
  World world;
  quickenGames(world);
  Player& player = world.addPlayer({.name = "Mia"});
  openHub(player);
  player.tap("quickgameup");
  player.tap("continuenohintsup");
  int seen = 0;
  // With `message` at 3 the handler returns true twice, and false from the third message on.
  world.onServerMessage = [&](Player&, std::string&) { return ++seen < message; };
  const bool cut = world.advanceUntil([&] { return seen >= message; }, kLongestGame);
  world.onServerMessage = {};
  player.network().cut();
  // A player who has missed the very start is sent back to the menu.
  const auto isOver = [&] {
    return player.account().statistics.games > 0 || player.sees("playup");
  };
  player.waitUntil("the end of the game", isOver, kLongestGame);
  // The way home gives the client time to connect again and catch up before the balances are
  // compared.
  Monkey(world, player, message).goHome();
  requireBalancesAgree(player);
  requireNothingMissing(world);
  return cut;
}

// Round 0 kills nothing and records the accounts, so three kills make four rounds. The world of a
// round is gone before the next child is started, which leaves the data folders free for the
// child; the next world then opens what the killed process left behind.
void killTrial(std::uint64_t seed, int kills) {
  // This world only lends its folder.
  const World home;
  Random random(seed);
  std::vector<std::string> uids;
  for (int round = 0; round <= kills; ++round) {
    if (round > 0) playAndKill(home.folder(), random);
    World world(home.folder());
    std::vector<std::string> found;
    for (Player* player : startPair(world)) {
      found.push_back(player->uid());
      require(player->account().isOpenedBy(player->profile().getsecretKey()),
              "the key is the account's");
      requireBalancesAgree(*player);
    }
    require(round == 0 || found == uids, "the accounts are kept");
    uids = found;
  }
}

}  // namespace quibbel::test
