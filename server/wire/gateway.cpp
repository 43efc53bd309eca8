#include "server/wire/gateway.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/base/strings.h"

namespace quibbel::server {
namespace {

using wire::PackageType;

constexpr int kHeartbeatSeconds = 10;
constexpr double kLongestSilence = 4 * kHeartbeatSeconds * 1000;
/// A higher number would put a byte that is not text into the client's text frame.
constexpr std::size_t kMostNumberedRoutes = 127;
/// A client sends a request or two at a time; a frame of many waits its turns, so that one
/// connection's frame never holds up the others for long.
constexpr std::size_t kPackagesATurn = 32;
/// What all the turns in a frame of the server's serve together.
constexpr std::size_t kPackagesAFrame = 256;
/// Far above a client's: a connection that goes past it is no client, and is hung up on. A drawer's
/// strokes go with every move of the pointer, which a fast mouse reports a thousand times a second,
/// and a turn keeps only so many of them: they are served in turns with the rest, unpaced.
constexpr double kRequestBurst = 1000;
constexpr double kRequestsASecond = 200;
constexpr std::string_view kStrokes = "connector.gameHandler.draw";

}  // namespace

Gateway::Gateway(Context& context)
    : Owner(context.runtime),
      context_(context),
      dictionary_{kOnChat, kOnActorJoin, kOnActorLeave},
      requests_(kRequestBurst, kRequestsASecond),
      census_(context.options.connections.most, context.options.connections.mostByAddress) {
  for (std::string& name : context_.routes.names()) {
    if (dictionary_.size() < kMostNumberedRoutes) dictionary_.push_back(std::move(name));
  }
  listen(context_.committed, &Gateway::flush);
  every(1000, &Gateway::hangUpOnSilent);
  every(1000, &Gateway::hangUpOnStrangers);
  listen(runtime_.enterFrame, &Gateway::serveWaiting);
}

ConnectionId Gateway::open(Link link) {
  std::string address = addressKey(link.address);
  if (!census_.admit(address) && !(makeRoomFor(address) && census_.admit(address)) &&
      !(makeShareFor(address) && census_.admit(address))) {
    callIfSet(link.close);
    return 0;
  }
  Client& client = context_.clients.add(link.origin);
  client.address = std::move(address);
  client.host = hostAddress(link.address);
  const ConnectionId id = client.id;
  connections_[id] = {
      .link = std::move(link), .opened = runtime_.now(), .lastHeard = runtime_.now()};
  return id;
}

void Gateway::receive(ConnectionId id, std::string_view frame) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return;
  found->second.lastHeard = runtime_.now();
  const auto packages = wire::readPackages(frame);
  if (!packages) return hangUp(id);
  std::span<const wire::Package> rest(*packages);
  // Packages that came after others wait behind them.
  if (found->second.waiting.empty()) {
    rest = rest.subspan(serveSome(id, rest, kPackagesATurn));
    if (!connections_.contains(id)) return;
  }
  if (!rest.empty()) keep(id, frame, rest);
}

std::size_t Gateway::serveSome(ConnectionId id, std::span<const wire::Package> packages,
                               std::size_t most) {
  std::size_t served = 0;
  while (served < std::min(most, packages.size())) {
    if (!accept(id, packages[served])) {
      hangUp(id);
      return served;
    }
    ++served;
    if (!connections_.contains(id)) break;
  }
  return served;
}

void Gateway::keep(ConnectionId id, std::string_view frame,
                   std::span<const wire::Package> packages) {
  Connection& connection = connections_.at(id);
  Waiting waiting{.frame = std::make_unique<const std::string>(frame)};
  for (const wire::Package& package : packages) {
    const std::size_t offset = package.body.data() - frame.data();
    waiting.packages.push_back(
        {package.type, std::string_view(*waiting.frame).substr(offset, package.body.size())});
  }
  if (connection.waiting.empty()) turns_.push_back(id);
  connection.waiting.push_back(std::move(waiting));
  if (std::exchange(connection.isReading, false)) callIfSet(connection.link.holdReading);
}

void Gateway::serveWaiting() {
  std::size_t left = kPackagesAFrame;
  for (std::size_t turns = turns_.size(); turns > 0 && left > 0; --turns) {
    const ConnectionId id = turns_.front();
    turns_.pop_front();
    if (!connections_.contains(id)) continue;
    left -= serveWaitingOf(id, std::min(left, kPackagesATurn));
    const auto found = connections_.find(id);
    if (found == connections_.end()) continue;
    Connection& connection = found->second;
    if (!connection.waiting.empty()) {
      turns_.push_back(id);
    } else if (!std::exchange(connection.isReading, true)) {
      callIfSet(connection.link.resumeReading);
    }
  }
}

std::size_t Gateway::serveWaitingOf(ConnectionId id, std::size_t most) {
  std::size_t served = 0;
  while (served < most) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || found->second.waiting.empty()) break;
    Waiting& first = found->second.waiting.front();
    const std::size_t next = first.next;
    const std::size_t count = serveSome(id, std::span(first.packages).subspan(next), most - served);
    served += count;
    // Serving may have hung up, and so dropped what waited.
    if (!connections_.contains(id)) break;
    first.next = next + count;
    if (first.next < first.packages.size()) break;
    found->second.waiting.pop_front();
  }
  return served;
}

void Gateway::forget(ConnectionId id) {
  if (connections_.erase(id) == 0) return;
  Client& client = context_.clients.at(id);
  census_.release(client.address);
  context_.slowWork.forget(std::to_string(id));
  context_.attempt([&] { context_.clients.bind(client, ""); });
  context_.clients.remove(id);
}

bool Gateway::isInPace(ConnectionId id) {
  const std::string key = std::to_string(id);
  if (!requests_.hasLeft(key, runtime_.now())) return false;
  requests_.spend(key, runtime_.now());
  return true;
}

bool Gateway::accept(ConnectionId id, const wire::Package& package) {
  const bool isCall = package.type == PackageType::data;
  if (!isCall && !isInPace(id)) return false;
  Stage& stage = connections_.at(id).stage;
  if (stage == Stage::opened && package.type == PackageType::handshake) {
    stage = Stage::greeted;
    send(id, frameOf(wire::writePackage(PackageType::handshake, greeting())));
    return true;
  }
  // The client only ever answers heartbeats, so the first one is ours.
  if ((stage == Stage::greeted && package.type == PackageType::acknowledgement) ||
      (stage == Stage::ready && package.type == PackageType::heartbeat)) {
    stage = Stage::ready;
    send(id, frameOf(wire::writePackage(PackageType::heartbeat)));
    return true;
  }
  if (stage != Stage::ready || !isCall) return false;
  const auto call = wire::readCall(package.body);
  if (!call || (routeOf(*call) != kStrokes && !isInPace(id))) return false;
  serve(id, *call);
  return true;
}

std::string Gateway::greeting() const {
  Json numbers;
  for (const std::string& name : dictionary_) numbers.set(name, numbers.size() + 1);
  const std::string version = fmt::format("{:x}", std::hash<std::string>()(numbers.dump()));
  const Json system = Json::object({{"heartbeat", kHeartbeatSeconds},
                                    {"useDict", true},
                                    {"dict", numbers},
                                    {"dictVersion", version}});
  return Json::object({{"code", 200}, {"sys", system}}).dump();
}

void Gateway::serve(ConnectionId id, const wire::Call& call) {
  respond(id, call.id, [&] { return context_.routes.dispatch(requestFor(id, call)); });
}

void Gateway::respond(ConnectionId id, std::optional<std::uint32_t> callId,
                      const std::function<std::optional<Json>()>& produce) {
  const auto answer = [&](const std::optional<Json>& body) {
    reply_.reset();
    if (!callId || !body) return;
    reply_ = {id, wire::writeResponse(*callId, body->isNull() ? "{}" : body->dump())};
  };
  // Work set aside is handed to the worker only once the transaction has been committed, so that
  // a call whose commit fails is answered here alone.
  try {
    context_.transact([&] {
      std::optional<Json> body = produce();
      if (!postponed_) answer(body);
    });
    if (const Callback post = std::exchange(postponed_, nullptr)) post();
    return;
  } catch (const Refusal& refusal) {
    postponed_ = nullptr;
    answer(refusal.reply);
  } catch (const std::exception& error) {
    postponed_ = nullptr;
    context_.reportFault(error.what());
    answer(Json::object({{"error", "server fault"}}));
  }
  flush();
}

std::string_view Gateway::routeOf(const wire::Call& call) const {
  if (call.routeNumber && *call.routeNumber >= 1 && *call.routeNumber <= std::ssize(dictionary_)) {
    return dictionary_[*call.routeNumber - 1];
  }
  return call.route;
}

Request Gateway::requestFor(ConnectionId id, const wire::Call& call) {
  std::string route(routeOf(call));
  std::optional<Json> body = Json::parse(validUtf8(call.body));
  // Some encoders cannot tell an empty object from an empty list.
  if (body && body->isArray() && body->empty()) body = Json::object();
  if (!body || !body->isObject()) throw Refusal("malformed body");
  Client& client = context_.clients.at(id);
  return {.route = std::move(route),
          .body = std::move(*body),
          .client = client,
          .uid = client.uid,
          .aside = [this, id, callId = call.id](std::function<void()> work,
                                                std::function<Json(Client&)> finish) {
            return setAside(id, callId, std::move(work), std::move(finish));
          }};
}

std::optional<Json> Gateway::setAside(ConnectionId id, std::optional<std::uint32_t> callId,
                                      std::function<void()> work,
                                      std::function<Json(Client&)> finish) {
  if (!context_.options.worker) {
    work();
    return finish(context_.clients.at(id));
  }
  // What the work throws is answered as a fault of the server's, as if the handler had thrown.
  auto failure = std::make_shared<std::exception_ptr>();
  auto guarded = [work = std::move(work), failure] {
    try {
      work();
    } catch (const std::exception&) {
      *failure = std::current_exception();
    } catch (...) {
      // The answer is made where only standard exceptions are caught.
      *failure = std::make_exception_ptr(std::runtime_error("work set aside failed"));
    }
  };
  auto done = [this, id, callId, failure, finish = std::move(finish)] {
    if (!connections_.contains(id)) return;
    respond(id, callId, [&] {
      if (*failure) std::rethrow_exception(*failure);
      return finish(context_.clients.at(id));
    });
  };
  postponed_ = [this, sender = Sender::of(context_.clients.at(id)), guarded = std::move(guarded),
                done = std::move(done)] { context_.slowWork.post(sender, guarded, done); };
  return std::nullopt;
}

/// The reply goes first: it often opens the screen that the pushes are for. A push is written
/// once, however many it goes to.
void Gateway::flush() {
  if (auto reply = std::exchange(reply_, std::nullopt)) {
    send(reply->to, frameOf(std::move(reply->frame)));
  }
  for (const Push& push : context_.clients.takePushes()) {
    const auto index = std::ranges::find(dictionary_, push.route) - dictionary_.begin();
    const Frame frame = frameOf(wire::writePush(static_cast<int>(index) + 1, push.body.dump()));
    for (const ConnectionId to : push.to) send(to, frame);
  }
  // Outside the transaction that asked for it, which closing a connection may not run within.
  if (std::vector<ConnectionId> ids = context_.clients.takeHangUps(); !ids.empty()) {
    after(0, [this, ids = std::move(ids)] {
      for (const ConnectionId id : ids) {
        if (connections_.contains(id)) hangUp(id);
      }
    });
  }
}

void Gateway::send(ConnectionId id, const Frame& frame) {
  const auto found = connections_.find(id);
  if (found != connections_.end()) found->second.link.send(frame);
}

void Gateway::hangUp(ConnectionId id) {
  const Callback closeLink = connections_.at(id).link.close;
  forget(id);
  callIfSet(closeLink);
}

bool Gateway::makeRoomFor(const std::string& address) {
  const auto found = std::ranges::find_if(connections_, [&](const auto& connection) {
    const Client& client = context_.clients.at(connection.first);
    return !client.entered && census_.wouldMakeRoom(client.address, address);
  });
  if (found == connections_.end()) return false;
  hangUp(found->first);
  return true;
}

bool Gateway::makeShareFor(const std::string& address) {
  const std::string fullest = census_.fullerThan(address);
  if (fullest.empty()) return false;
  // By number, and so the newest last.
  for (auto newest = connections_.rbegin(); newest != connections_.rend(); ++newest) {
    if (context_.clients.at(newest->first).address != fullest) continue;
    hangUp(newest->first);
    return true;
  }
  return false;
}

/// A connection that has not entered only holds a place.
void Gateway::hangUpOnStrangers() {
  const double longest = context_.options.connections.secondsToEnter * 1000.0;
  std::vector<ConnectionId> outside;
  for (const auto& [id, connection] : connections_) {
    if (runtime_.now() - connection.opened > longest && !context_.clients.at(id).entered) {
      outside.push_back(id);
    }
  }
  for (const ConnectionId id : outside) hangUp(id);
}

void Gateway::hangUpOnSilent() {
  std::vector<ConnectionId> silent;
  // One whose packages wait is not read from, and so cannot be heard.
  for (const auto& [id, connection] : connections_) {
    if (runtime_.now() - connection.lastHeard > kLongestSilence && connection.waiting.empty()) {
      silent.push_back(id);
    }
  }
  for (const ConnectionId id : silent) {
    context_.attempt([&] { context_.clients.doubted.emit(context_.clients.at(id).uid); });
    hangUp(id);
  }
}

}  // namespace quibbel::server
