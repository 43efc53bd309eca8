// The whole game server without its sockets: it is fed frames, asked for files and told when time
// has passed. The program puts it behind a port; tests put it behind an in-memory network.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/core/account.h"
#include "server/core/link.h"
#include "server/options.h"

namespace quibbel {
class Clock;
}

namespace quibbel::server {

struct Areas;
class Context;

class Server {
 public:
  /// Creates the data folder, or goes on from what it holds. Throws when it cannot be used.
  Server(const Clock& clock, Options options);
  /// Calls no link any more: whoever stops the server closes its connections.
  ~Server();

  /// A link's callbacks run inside these calls, and must not call back into the server. Answers 0,
  /// having closed the link, when the server has as many connections as it keeps.
  ConnectionId open(Link link);
  /// The payload of one WebSocket message. An id that has closed is ignored, here and in `closed`.
  void receive(ConnectionId connection, std::string_view frame);
  /// The peer has gone.
  void closed(ConnectionId connection);
  /// Answers a GET of a path such as "/probe".
  HttpReply get(std::string_view path);
  /// Answers a POST of a form, its fields encoded as in a URL, from the network address; the
  /// answer may come later, from within `tick` or a worker's `done`.
  void post(std::string_view path, const std::string& form, const std::string& address,
            std::function<void(HttpReply)> answer);
  /// The same from within the process, for an answer that comes at once: a status of 0 means that
  /// it is still to come.
  HttpReply post(std::string_view path, const std::string& form);
  /// Runs the timers that are due on the clock.
  void tick();

  /// Makes an account. With a name it is a registered one, otherwise a guest's. The copy answered
  /// holds the account's key itself, where the server keeps only its digest.
  Account addAccount(const std::string& name = {});
  /// These throw when there is no such account.
  Account account(const std::string& uid);
  void editAccount(const std::string& uid, const std::function<void(Account&)>& edit);

  /// Answers a route with `reply` and does none of its work.
  void script(const std::string& route, Json reply);
  /// Leaves a route unanswered. With `handled` its work is still done, as when a reply is lost.
  void drop(const std::string& route, bool handled = false);
  /// Undoes `script` and `drop`.
  void restore(const std::string& route);

  Context& context();
  Areas& areas();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quibbel::server
