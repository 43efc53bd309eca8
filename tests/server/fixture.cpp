/*
 * Drives a server inside the test process, with bytes in place of sockets and a virtual clock in
 * place of time. A player packs its requests into frames and hands them to the server, which
 * answers through the callbacks given at opening; hear() sorts those answers into the handshake,
 * the last reply, a heartbeat owed and a list of pushes. Time passes only where a test moves the
 * clock, mostly through wait(), which also answers heartbeats and ticks the server.
 */
#include "tests/server/fixture.h"

#include <algorithm>

#include "server/core/secrets.h"

namespace quibbel::server::test {
namespace {

constexpr double kStep = 0.1;

// Takes each byte for a character of its own and writes that as UTF-8, so text beyond ASCII is
// encoded twice: C3 A9 becomes C3 83 C2 A9.
std::string encodedAgain(std::string_view text) {
  std::string bytes;
  for (const unsigned char byte : text) {
    if (byte > 0x7F) bytes += static_cast<char>(0xC0 | byte >> 6);
    bytes += static_cast<char>(byte > 0x7F ? 0x80 | (byte & 0x3F) : byte);
  }
  return bytes;
}

Json parsed(const std::string& frame, std::size_t start) {
  return Json::parse(frame.substr(start)).value();
}

}  // namespace

// The length takes three bytes of seven bits, highest first: 300 is 2 * 128 + 44, written 00 02
// 2C.
std::string clientPackage(int type, std::string_view body) {
  std::string bytes(1, static_cast<char>(type));
  for (const int shift : {14, 7, 0}) bytes += static_cast<char>(body.size() >> shift & 0x7F);
  return bytes += body;
}

void Player::connect(Server& server) {
  open(server);
  Json entry = Json::object({{"uid", uid}});
  if (!key.empty()) entry.set("sK", key);
  request("entryHandler.entry", entry);
}

void Player::open(Server& server) {
  server_ = &server;
  // The callbacks hold this player's address, so it must not move while connected. The fixture
  // keeps its players in a deque, where adding more moves none.
  connection_ = server.open({.send = [this](const Frame& frame) { hear(frame); },
                             .close = [this] { server_ = nullptr; },
                             .holdReading = [this] { isHeld_ = true; },
                             .resumeReading = [this] { isHeld_ = false; },
                             .address = address});
  sendFrame(clientPackage(1, "{}"));
  sendFrame(clientPackage(2));
}

void Player::disconnect() {
  // Cleared before the server is told, so the player already counts as disconnected while the
  // server reacts.
  if (isConnected()) std::exchange(server_, nullptr)->closed(connection_);
}

Json Player::request(const std::string& route, const Json& body) {
  // Emptied first, so that a request without an answer returns null and not the reply before it.
  reply_ = Json();
  sendFrame(package({0, 5}, route, body));
  return reply_;
}

Json Player::keyed(const std::string& route, Json body) {
  return request(route, body.set("sK", key));
}

void Player::requestMany(const std::string& route, const Json& body, int count) {
  std::string frame;
  for (int made = 0; made < count; ++made) frame += package({0, 5}, route, body);
  sendFrame(frame);
  // Each frame of the server's serves at least one, while the pace lasts.
  for (int frames = 0; frames < count && isHeld_ && isConnected(); ++frames) server_->tick();
}

void Player::notify(const std::string& route, const Json& body) {
  sendFrame(package({2}, route, body));
}

void Player::sendFrame(const std::string& frame) {
  if (isConnected()) server_->receive(connection_, frame);
}

void Player::answerHeartbeat() {
  // The debt is cleared before sending, so each heartbeat is answered once.
  if (std::exchange(owesHeartbeat_, false)) sendFrame(clientPackage(3));
}

bool Player::Push::is(const std::string& kind) const {
  return route == kind || body.has(kind) || body["msgType"] == kind;
}

std::vector<Json> Player::take(const std::string& kind) {
  std::vector<Json> taken;
  std::erase_if(pushes, [&](const Push& push) {
    if (push.is(kind)) taken.push_back(push.body);
    return push.is(kind);
  });
  return taken;
}

bool Player::has(const std::string& kind) const {
  return std::ranges::any_of(pushes, [&](const Push& push) { return push.is(kind); });
}

// A route in the handshake's dictionary goes as a two-byte number, marked by the lowest bit of the
// first byte; another goes as a length byte and its name.
std::string Player::package(std::string head, const std::string& route, const Json& body) const {
  const std::string name = "connector." + route;
  if (const Json& number = handshake["sys"]["dict"][name]) {
    head[0] |= 1;
    head += {0, static_cast<char>(number.asInt())};
  } else {
    head += static_cast<char>(name.size()) + name;
  }
  return clientPackage(4, head + encodedAgain(body.dump()));
}

// Byte 0 is the package type and byte 4 the kind of message. A reply's body starts at 6, after a
// one-byte id, and a push's at 7, after a two-byte route number.
void Player::hear(const Frame& shared) {
  const std::string& frame = *shared;
  if (frame[0] == 1) {
    handshake = parsed(frame, 4);
  } else if (frame[0] == 3) {
    owesHeartbeat_ = true;
  } else if (frame[4] == 4) {
    reply_ = parsed(frame, 6);
  } else {
    for (const auto& [name, number] : handshake["sys"]["dict"].members()) {
      if (number.asInt() == frame[6]) pushes.push_back({name, parsed(frame, 7), shared});
    }
  }
}

ServerTest::ServerTest()
    : options{.dataDir = std::filesystem::temp_directory_path() / ("quibbel-" + randomToken()),
              .seed = 1,
              .durable = false,
              .passwordCost = 4,
              .onFault = [](const std::string& message) { ADD_FAILURE() << message; }} {}

ServerTest::~ServerTest() {
  // The server goes first, while the players its callbacks point to still exist and before its
  // files are removed.
  server_.reset();
  std::filesystem::remove_all(options.dataDir);
}

Server& ServerTest::server() { return server_ ? *server_ : server_.emplace(clock, options); }

void ServerTest::restart() {
  server_.reset();
  for (Player& player : players_) {
    // Assigned into the same object, so references held by a test stay valid, while pushes,
    // replies and the handshake are forgotten.
    Player fresh;
    fresh.uid = player.uid;
    fresh.key = player.key;
    fresh.address = player.address;
    player = fresh;
  }
}

Player& ServerTest::addPlayer(const std::string& name) {
  const Account account = server().addAccount(name);
  Player& player = players_.emplace_back();
  player.uid = account.uid;
  player.key = account.key;
  player.connect(server());
  return player;
}

Player& ServerTest::addDeviceOf(const Player& player) {
  Player& device = players_.emplace_back();
  device.uid = player.uid;
  device.key = player.key;
  device.connect(server());
  return device;
}

Player& ServerTest::addStranger(const std::string& address) {
  Player& player = players_.emplace_back();
  player.uid = "t1234";
  player.address = address;
  player.connect(server());
  return player;
}

Player& ServerTest::addGuestAt(const std::string& address) {
  Player& player = addStranger(address);
  player.request("dataBaseHandler.createNewGuestUser");
  return player;
}

void ServerTest::wait(double seconds) {
  // Rounded, since a quotient such as 0.9 / 0.1 need not come out whole. Under half a step, no
  // time passes.
  for (long steps = std::lround(seconds / kStep); steps > 0; --steps) {
    clock.advance(kStep * 1000);
    for (Player& player : players_) player.answerHeartbeat();
    server().tick();
  }
}

Json ServerTest::await(Player& player, const std::string& kind, double mostSeconds) {
  // The limit is checked before each step, so even a limit of 0 lets one step of 0.1 seconds pass.
  for (double waited = 0; !player.has(kind); waited += kStep) {
    if (waited > mostSeconds) throw std::runtime_error("no push \"" + kind + "\" came");
    wait(kStep);
  }
  const auto first = std::ranges::find_if(player.pushes, [&](auto& push) { return push.is(kind); });
  Json body = first->body;
  player.pushes.erase(first);
  return body;
}

}  // namespace quibbel::server::test
