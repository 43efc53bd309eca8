/*
 * Matches each request with its handler and checks that the sender may call it. A request enters
 * through dispatch, which may first let the key in its body prove an account, then tells the
 * listeners of received, and then runs the route's interceptor or handle. The conditions and the
 * access check both sit in handle, so an interceptor runs before either of them. A request that is
 * turned down leaves as a Refusal.
 */
#include "server/core/routes.h"

#include "server/core/accounts.h"
#include "server/core/refusal.h"

namespace quibbel::server {
namespace {

/// Well beyond the server's own, which are at most 32 characters.
constexpr std::size_t kLongestId = 64;

}  // namespace

std::string namedId(const Json& body, const std::string& field) {
  const Json& id = body[field];
  // A number stands for its text, as in every other field.
  if (!(id.isString() || id.isNumber()) || id.asString().size() > kLongestId) {
    throw Refusal("no such " + field);
  }
  return id.asString();
}

// Conditional handlers go in front and the unconditional one behind, since handle takes the first
// that fits. Adding A without a condition, then B and C with one, gives the order C, B, A.
void Routes::add(const std::string& route, Access access, Handler handler, Condition when) {
  std::vector<Route>& candidates = routes_[route];
  const auto place = when ? candidates.begin() : candidates.end();
  candidates.insert(place, {access, std::move(handler), std::move(when)});
}

void Routes::intercept(const std::string& route, Interceptor interceptor) {
  interceptors_[route] = std::move(interceptor);
}

std::vector<std::string> Routes::names() const {
  std::vector<std::string> all;
  for (const auto& [name, candidates] : routes_) all.push_back(name);
  return all;
}

std::optional<Json> Routes::dispatch(const Request& incoming) {
  // Any request that shows the key of the account named on entry may be the first to do so.
  Request request = incoming;
  // The request is copied because its uid may change here: it was empty on arrival, and the
  // handler must see the account just proved.
  if (request.uid.empty() && prove(request.client, request.body["sK"])) {
    request.uid = request.client.uid;
  }
  received.emit(request);
  const auto found = interceptors_.find(request.route);
  // An empty interceptor counts as none, so intercept with nullptr lifts one.
  if (found == interceptors_.end() || !found->second) return handle(request);
  // A copy, since an interceptor may remove itself.
  return Interceptor(found->second)(request, [&] { return handle(request); });
}

bool Routes::prove(Client& client, const Json& key) {
  if (!client.uid.empty() || client.claimed.empty() || !key.isString()) return false;
  const Account* account = accounts_.find(client.claimed);
  if (account == nullptr || !account->isOpenedBy(key.asString())) return false;
  client.proved.insert(account->uid);
  client.entered = true;
  clients_.bind(client, account->uid);
  return true;
}

Json Routes::handle(const Request& request) {
  if (const auto found = routes_.find(request.route); found != routes_.end()) {
    for (const Route& route : found->second) {
      if (route.when && !route.when(request)) continue;
      // A failed check throws at once; later candidates are not tried.
      checkAccess(route.access, request);
      return route.handler(request);
    }
  }
  throw Refusal("unknown route");
}

void Routes::checkAccess(Access access, const Request& request) {
  if (access == Access::anyone) return;
  if (access == Access::keyed || request.body.has("sK")) {
    const Account* account = accounts_.find(request.uid);
    if (account == nullptr || !account->isOpenedBy(request.body["sK"].asString())) {
      throw Refusal::wrongKey();
    }
  }
  if (request.uid.empty()) throw Refusal("no account");
}

}  // namespace quibbel::server
