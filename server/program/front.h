// Puts a server behind one TCP port, which speaks both HTTP and WebSocket.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace quibbel::server {

class Server;

class Front {
 public:
  /// Each password being stretched takes 32 MiB, so only a few at a time.
  static constexpr int kWorkers = 2;

  /// Takes the port at once, or throws `std::runtime_error`. Port 0 means any free one.
  Front(const std::string& address, int port);
  ~Front();

  /// Such as "127.0.0.1:7700".
  std::string endpoint() const;
  bool isLoopback() const;
  /// The WebSockets that the process has descriptors for, with room left for the HTTP page.
  static int mostConnections();
  /// Does slow work on threads of its own and hands `done` back to the thread that serves.
  std::function<void(std::function<void()> work, std::function<void()> done)> worker();
  /// Serves until the process is interrupted or asked to terminate.
  void run(Server& server);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quibbel::server
