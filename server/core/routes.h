// The table of routes: who may call each, and what answers it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/core/clients.h"

namespace quibbel::server {

class Accounts;

enum class Access {
  anyone,
  /// The connection must act as an account, which takes that account's key once. A key is checked
  /// if the body has one.
  player,
  /// The body must also carry that account's key as `sK`.
  keyed,
};

struct Request {
  std::string route;
  /// Always an object.
  Json body;
  Client& client;
  /// The sender, whatever the body claims.
  std::string uid;
  /// For a handler with slow work, such as stretching a password: `work` is done by the worker and
  /// must touch nothing of the server's; then `finish` gives the reply, in a transaction of its
  /// own, unless the connection has gone, and what the handler returns is not sent. Without a
  /// worker both are done at once, and this answers what `finish` gave.
  std::function<std::optional<Json>(std::function<void()> work,
                                    std::function<Json(Client& client)> finish)>
      aside;
};

/// An id of the server's that the request names in `field`, as text. One that is neither a string
/// nor a number, or is longer than any id the server makes, names nothing and is refused, so that
/// no reply or push echoes more than an id.
std::string namedId(const Json& body, const std::string& field);

class Routes {
 public:
  /// Answers the reply, which a notify does not get, or throws a `Refusal`.
  using Handler = std::function<Json(const Request&)>;
  using Condition = std::function<bool(const Request&)>;
  /// Stands before a route: it may call `handle`, and answers the reply, or nothing to send none.
  using Interceptor =
      std::function<std::optional<Json>(const Request&, const std::function<Json()>& handle)>;

  Routes(Accounts& accounts, Clients& clients) : accounts_(accounts), clients_(clients) {}

  /// Areas can share a route: a handler with a condition takes the requests that meet it, and the
  /// one without takes the rest.
  void add(const std::string& route, Access access, Handler handler, Condition when = nullptr);
  void intercept(const std::string& route, Interceptor interceptor);
  std::vector<std::string> names() const;

  std::optional<Json> dispatch(const Request& request);
  /// Makes a connection that acts as no account act as the one that it named on entry, if `key`
  /// opens that account. Answers whether it acts as that account now.
  bool prove(Client& client, const Json& key);

  /// Carries every request and notify before it is handled.
  Signal<const Request&> received;

 private:
  struct Route {
    Access access;
    Handler handler;
    Condition when;
  };

  Json handle(const Request& request);
  void checkAccess(Access access, const Request& request);

  Accounts& accounts_;
  Clients& clients_;
  std::map<std::string, std::vector<Route>> routes_;
  std::map<std::string, Interceptor> interceptors_;
};

}  // namespace quibbel::server
