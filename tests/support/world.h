// A whole small world in one process: the real server and any number of real clients, without a
// display or sockets, on one virtual clock. The tests, the gallery and the benchmark play in it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/memory_network.h"
#include "engine/time/clock.h"
#include "server/server.h"
#include "tests/support/player.h"

namespace quibbel::test {

class World {
 public:
  /// The longest that anything is waited for, in milliseconds of virtual time.
  static constexpr double kPatience = 30'000;

  /// Keeps its data in `folder`, or without one in a temporary folder that goes with it.
  explicit World(const std::filesystem::path& folder = {});
  ~World();

  /// A device on which the game has not been started yet.
  Player& addDevice(PlayerOptions options = {});
  /// A player who has started the game and stands in the main menu.
  Player& addPlayer(PlayerOptions options = {});

  /// Runs frames. An unhandled error in a client, or a fault in the server, is thrown from here.
  void advance(double milliseconds);
  /// Runs frames until `done` holds, and answers whether it does.
  bool advanceUntil(const std::function<bool()>& done, double patience = kPatience);
  const std::filesystem::path& folder() const { return folder_; }
  const Clock& clock() const { return clock_; }
  /// Moves the clock on without running frames, as between two days of play.
  void skip(double milliseconds) { clock_.advance(milliseconds); }

  /// The server starts on its first use, with `serverOptions` as they are then.
  server::Server& server();
  void stopServer();
  void startServer();

  /// Takes the frames, animations, sounds and translations that any client has missed so far.
  std::vector<std::string> takeMissingContent();

  server::Options serverOptions;
  /// The test group of every new account.
  std::string group = "A";
  /// What new devices are like unless their options say otherwise.
  std::string language = "zh";
  Size display{1080, 1920};
  /// Answers, in place of the server, every GET whose address ends in the key.
  std::map<std::string, HttpResponse> files;
  /// Sees every message on its way from the server to a player, and may change it or drop it.
  std::function<bool(Player& receiver, std::string& message)> onServerMessage;

 private:
  friend class Player;

  void runFrame();
  void plugIn(Player& player, MemoryNetwork& network);
  HttpResponse answer(const std::string& url);
  void accept(Player& player, const std::shared_ptr<MemoryNetwork::Connection>& connection);

  VirtualClock clock_;
  std::filesystem::path folder_;
  bool ownsFolder_;
  bool serverStopped_ = false;
  std::shared_ptr<server::Server> server_;
  std::vector<std::weak_ptr<MemoryNetwork::Connection>> connections_;
  std::vector<std::string> faults_;
  std::vector<std::string> missingContent_;
  std::vector<std::unique_ptr<Player>> players_;
};

}  // namespace quibbel::test
