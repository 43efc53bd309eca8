// A server on virtual time, and players who speak its wire directly.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/clock.h"
#include "server/areas.h"
#include "server/server.h"

namespace quibbel::server::test {

/// A package as a client writes it.
std::string clientPackage(int type, std::string_view body = {});

class Player {
 public:
  /// Shakes hands, and enters with the id and the key that it has.
  void connect(Server& server);
  /// Only shakes hands.
  void open(Server& server);
  void disconnect();
  bool isConnected() const { return server_ != nullptr; }
  bool isHeld() const { return isHeld_; }

  /// Routes are written without "connector.". The reply is null when none came.
  Json request(const std::string& route, const Json& body = Json::object());
  /// The last reply that came, which may have come after its request returned.
  const Json& lastReply() const { return reply_; }
  /// A request with the player's key.
  Json keyed(const std::string& route, Json body = Json::object());
  /// Sends the same request `count` times in one frame, as a client may, and lets the server serve
  /// as many of them as its pace allows before time passes.
  void requestMany(const std::string& route, const Json& body, int count);
  void notify(const std::string& route, const Json& body);
  void sendFrame(const std::string& frame);
  void answerHeartbeat();

  /// Takes out the pushes so far that hold a key, have it as `msgType`, or came on that route.
  std::vector<Json> take(const std::string& kind);
  bool has(const std::string& kind) const;

  struct Push {
    std::string route;
    Json body;
    /// The bytes as the server sent them, which it may have sent to others too.
    Frame frame;

    bool is(const std::string& kind) const;
  };

  std::string uid;
  std::string key;
  /// The network address that the server sees; none, as in the same process, unless set.
  std::string address;
  std::vector<Push> pushes;
  Json handshake;

 private:
  std::string package(std::string head, const std::string& route, const Json& body) const;
  void hear(const Frame& frame);

  Server* server_ = nullptr;
  ConnectionId connection_ = 0;
  Json reply_;
  bool owesHeartbeat_ = false;
  /// The server has packages of this player's that wait.
  bool isHeld_ = false;
};

class ServerTest : public testing::Test {
 public:
  ~ServerTest() override;

 protected:
  ServerTest();

  /// Starts at its first use, so a test can change `options` before.
  Server& server();
  /// Stops the server; every player is left disconnected.
  void restart();

  /// A connected player with a new account: a registered one with a name, otherwise a guest's.
  Player& addPlayer(const std::string& name = {});
  /// Another connection of the player's account, as from a second device.
  Player& addDeviceOf(const Player& player);
  /// A connection without an account, from the address given.
  Player& addStranger(const std::string& address = {});
  /// A connection from the address that has made a guest, and may act as it.
  Player& addGuestAt(const std::string& address);
  Account accountOf(const Player& player) { return server().account(player.uid); }

  void wait(double seconds);
  /// Lets time pass until the player has a push of this kind, and takes out the first such.
  Json await(Player& player, const std::string& kind, double mostSeconds = 300);

  VirtualClock clock;
  Options options;

 private:
  std::deque<Player> players_;
  std::optional<Server> server_;
};

}  // namespace quibbel::server::test
