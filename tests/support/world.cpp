/*
 * Runs the server and the clients frame by frame on one clock: the clock moves, the server ticks,
 * the players follow in the order they were added, and then server faults are thrown. Requests and
 * connections of the clients arrive through the callbacks set in plugIn, and accept ties each
 * connection to the server that is running at that moment. Those callbacks point back at the world
 * and its players, so the order of teardown matters.
 */
#include "tests/support/world.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/io/data_folder.h"
#include "engine/time/runtime.h"
#include "server/core/context.h"

namespace quibbel::test {
namespace {

std::string pathOf(const std::string& url) {
  const auto slash = url.find('/', std::string_view("https://").size());
  return slash == std::string::npos ? "/" : url.substr(slash);
}

}  // namespace

World::World(const std::filesystem::path& folder)
    : folder_(folder.empty() ? makeTemporaryFolder() : folder), ownsFolder_(folder.empty()) {
  serverOptions = {.dataDir = folder_ / "server", .seed = 1, .durable = false, .passwordCost = 4};
  // Faults are only collected here, and runFrame throws them once the clients have had their
  // frame. Change single fields of serverOptions, since replacing the whole would drop this
  // callback.
  serverOptions.onFault = [this](const std::string& fault) {
    faults_.push_back("server: " + fault);
  };
}

World::~World() {
  // Players go first, while the world they refer to is still whole, then the server, and the
  // folder last, when neither uses it any more. The error code keeps a failed removal from
  // throwing out of the destructor.
  players_.clear();
  server_.reset();
  std::error_code ignored;
  if (ownsFolder_) std::filesystem::remove_all(folder_, ignored);
}

Player& World::addDevice(PlayerOptions options) {
  if (options.language.empty()) options.language = language;
  if (!options.display) options.display = display;
  // Numbers start at 1 in the order of adding, so a later world on the same folder finds the data
  // of player1 under its first device.
  const auto number = players_.size() + 1;
  const auto dataDir = folder_ / fmt::format("player{}", number);
  return *players_.emplace_back(
      std::make_unique<Player>(*this, std::move(options), dataDir, number));
}

Player& World::addPlayer(PlayerOptions options) {
  Player& player = addDevice(std::move(options));
  player.launch();
  player.waitForMainMenu();
  return player;
}

void World::advance(double milliseconds) {
  // Rounds up to whole frames, but forgives rounding errors: a quotient of 6.0000000001 gives 6
  // frames, and 6.2 gives 7. Zero or less runs none.
  for (double left = std::ceil(milliseconds / kFrameTime - 1e-6); left > 0; --left) runFrame();
}

// Tests before every frame and once more when patience has run out, so a patience of 0 is a plain
// check.
bool World::advanceUntil(const std::function<bool()>& done, double patience) {
  for (double waited = 0; !done(); waited += kFrameTime) {
    if (waited >= patience) return false;
    runFrame();
  }
  return true;
}

// Starts the server even after stopServer, which is why answer and accept look at serverStopped_
// before they call this.
server::Server& World::server() {
  if (!server_) startServer();
  return *server_;
}

void World::startServer() {
  serverStopped_ = false;
  if (server_) return;
  server_ = std::make_shared<server::Server>(clock_, serverOptions);
  // The group is read when an account is made, so a change to it counts for later accounts at
  // once.
  server_->context().accounts.created.listen([this](server::Account& made) { made.group = group; });
}

void World::stopServer() {
  // The flag is set first, so that a client reconnecting as its connection closes cannot start the
  // server again. The server goes before the connections, whose close handlers then find no peer,
  // and the exchange keeps the loop apart from changes to the list.
  serverStopped_ = true;
  server_.reset();
  for (const auto& entry : std::exchange(connections_, {})) {
    if (const auto connection = entry.lock()) connection->close();
  }
}

std::vector<std::string> World::takeMissingContent() {
  for (const auto& player : players_) player->handOverMissingContent();
  return std::exchange(missingContent_, {});
}

void World::runFrame() {
  clock_.advance(kFrameTime);
  if (server_) server_->tick();
  for (const auto& player : players_) player->runFrame();
  if (!faults_.empty()) {
    throw std::runtime_error(fmt::format("{}", fmt::join(std::exchange(faults_, {}), "\n")));
  }
}

void World::plugIn(Player& player, MemoryNetwork& network) {
  network.onGet = [this](const std::string& url) { return answer(url); };
  network.onConnect = [this, &player](const auto& connection) { accept(player, connection); };
}

HttpResponse World::answer(const std::string& url) {
  // These answers hold even while the server is stopped. If several endings fit, the first in key
  // order wins.
  for (const auto& [ending, response] : files) {
    if (url.ends_with(ending)) return response;
  }
  if (serverStopped_) return HttpResponse::failure();
  server::HttpReply reply = server().get(pathOf(url));
  return {.status = reply.status, .body = std::move(reply.body)};
}

void World::accept(Player& player, const std::shared_ptr<MemoryNetwork::Connection>& connection) {
  if (serverStopped_) return connection->close();
  const auto send = [this, &player, connection](const server::Frame& frame) {
    // Works on a copy, so that a change by onServerMessage reaches this receiver alone.
    std::string message = *frame;
    if (!onServerMessage || onServerMessage(player, message)) connection->send(std::move(message));
  };
  const auto id = server().open({.send = send, .close = [connection] { connection->close(); }});
  // A server that has been restarted since must not hear of this connection.
  const std::weak_ptr<server::Server> peer = server_;
  connection->onMessage = [peer, id](const std::string& message) {
    if (const auto running = peer.lock()) running->receive(id, message);
  };
  connection->onClose = [peer, id] {
    if (const auto running = peer.lock()) running->closed(id);
  };
  // Held weakly, since the server's send and close callbacks already own the connection.
  connections_.push_back(connection);
}

}  // namespace quibbel::test
