/*
 * Hands each outside event to the part that deals with it: frames go to the gateway, HTTP to the
 * context's files, time to its runtime. All of them share the one context in `State`. Work on
 * accounts runs inside `transact`, and the route overrides replace a handler until `restore` is
 * called.
 */
#include "server/server.h"

#include "server/areas.h"
#include "server/core/context.h"
#include "server/wire/gateway.h"

namespace quibbel::server {

// The order of members matters: the areas and the gateway are built from the context, so it must
// be made first and destroyed last.
struct Server::State {
  State(const Clock& clock, Options options) : context(clock, std::move(options)) {}

  Context context;
  Areas areas{context};
  Gateway gateway{context};
};

Server::Server(const Clock& clock, Options options)
    : state_(std::make_unique<State>(clock, std::move(options))) {
  // The areas have made their tables by now.
  context().database.commit();
}

// Defined here, where `State` is complete, since `unique_ptr` cannot delete it from the header.
Server::~Server() = default;

ConnectionId Server::open(Link link) { return state_->gateway.open(std::move(link)); }

void Server::receive(ConnectionId connection, std::string_view frame) {
  state_->gateway.receive(connection, frame);
}

void Server::closed(ConnectionId connection) { state_->gateway.forget(connection); }

HttpReply Server::get(std::string_view path) {
  // The 500 stands unless the work gets as far as assigning a reply.
  HttpReply reply{.status = 500};
  context().attempt([&] { reply = context().files.get(path); });
  return reply;
}

void Server::post(std::string_view path, const std::string& form, const std::string& address,
                  std::function<void(HttpReply)> answer) {
  std::optional<HttpReply> reply = HttpReply{.status = 500};
  context().attempt([&] {
    reply = context().files.post(path, {.fields = form, .address = address, .later = answer});
  });
  // Empty when the answer is left to the copy of `answer` passed as `later`; calling it here too
  // would answer twice.
  if (reply) answer(std::move(*reply));
}

HttpReply Server::post(std::string_view path, const std::string& form) {
  HttpReply reply{.status = 0};
  post(path, form, "", [&reply](HttpReply answer) { reply = std::move(answer); });
  return reply;
}

void Server::tick() { context().runtime.runFrame(); }

Account Server::addAccount(const std::string& name) {
  Account made;
  context().transact([&] {
    Accounts& accounts = context().accounts;
    made = name.empty() ? accounts.createGuest() : accounts.createRegistered(name);
    // The account must exist first, as the key is issued for its uid.
    made.key = accounts.issueKey(made.uid);
  });
  return made;
}

Account Server::account(const std::string& uid) {
  Account found;
  context().transact([&] { found = context().accounts.get(uid); });
  return found;
}

void Server::editAccount(const std::string& uid, const std::function<void(Account&)>& edit) {
  // `edit` gets the account itself, where `account` hands out a copy.
  context().transact([&] { edit(context().accounts.edit(uid)); });
}

void Server::script(const std::string& route, Json reply) {
  context().routes.intercept(route, [reply](const Request&, const auto&) { return reply; });
}

void Server::drop(const std::string& route, bool handled) {
  context().routes.intercept(route, [handled](const Request&, const auto& handle) {
    if (handled) handle();
    // An empty optional means no reply, whatever `handle` returned.
    return std::optional<Json>();
  });
}

void Server::restore(const std::string& route) { context().routes.intercept(route, nullptr); }

Context& Server::context() { return state_->context; }

Areas& Server::areas() { return state_->areas; }

}  // namespace quibbel::server
