// Everything that can be chosen about a server before it starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quibbel::server {

/// The pace of play, in seconds.
struct Pace {
  /// How long a room waits for people before practice players take its seats.
  int practiceWait = 4;
  int countdown = 10;
  /// The time that clients get to change scene before the game begins.
  int sceneChange = 2;
  /// From the word offer to the turn: the score board, then `wordChoice` seconds to choose.
  int betweenTurns = 15;
  int wordChoice = 10;
  int turn = 90;
  int extension = 15;
  /// A drawer who makes no mark for this long gets `idleNotice` more seconds, and then no more.
  int idleDrawer = 20;
  int idleNotice = 10;
  int reveal = 5;
  int finalBoard = 10;
  /// How long a seat is kept for a player whose connection is lost.
  int seatKept = 120;
  /// How long a turn-based drawing waits before a practice player answers it.
  int practiceAnswer = 8;
};

/// The rules of the digest that clients send in place of a password, as in their own settings.
struct DigestRules {
  int divisor = 17;
  int fallback = 7;
  int constant = 42;
};

using Worker = std::function<void(std::function<void()> work, std::function<void()> done)>;

/// How many connections are kept at once. One past these takes the place of the oldest that has not
/// entered (acted as an account, or made a guest), or is closed as soon as it opens when there is
/// none; and one that has not entered within `secondsToEnter` is closed then.
struct ConnectionLimits {
  int most = 1000;
  /// Enough for a room full of players behind one router, each with a few devices.
  int mostByAddress = 50;
  int secondsToEnter = 15;
};

struct Options {
  std::filesystem::path dataDir;
  /// Where players reach this server over HTTP, such as "http://192.168.1.5:7700". The links in
  /// recovery messages begin with it.
  std::string address = "http://127.0.0.1:7700";
  /// The same seed gives the same ids, words and practice players. Keys are always unpredictable.
  std::optional<std::uint64_t> seed;
  /// Whether a commit waits for the disk.
  bool durable = true;
  /// The base-2 logarithm of scrypt's cost for stored passwords.
  int passwordCost = 15;
  DigestRules digest;
  bool practicePlayers = true;
  Pace pace;
  ConnectionLimits connections;
  /// Runs slow work, which touches nothing of the server's, away from the thread that serves, and
  /// then `done` on that thread. Unset, the work is done in place.
  Worker worker;
  /// How many pieces of work `worker` does at a time.
  int workers = 2;
  /// Hears of the server's own faults; by default they go to the standard error stream.
  std::function<void(const std::string&)> onFault;
};

}  // namespace quibbel::server
