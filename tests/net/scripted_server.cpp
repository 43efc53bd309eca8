/*
 * Builds frames byte by byte and plays the server's end of a MemoryNetwork. The constructor starts
 * listening, and from then on each new connection is kept and its messages pass to receive(). That
 * records the raw frame first, then answers a handshake or an entry request if a reply is set, and
 * files readable calls.
 */
#include "tests/net/scripted_server.h"

#include "engine/base/strings.h"

namespace quibbel::test {

std::string hex(std::string_view digits) {
  const std::string pairs = replaceAll(digits, " ", "");
  std::string bytes;
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(pairs.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

std::string package(int type, std::string_view body) {
  // One byte of type and three of length precede the body, so type 4 with five bytes starts 04 00
  // 00 05.
  return hex(fmt::format("{:02x}{:06x}", type, body.size())).append(body);
}

std::string response(int id, std::string_view body) {
  return package(4, hex(fmt::format("04{:02x}", id)).append(body));
}

std::string push(std::string_view route, std::string_view body) {
  return package(4, hex(fmt::format("06{:02x}", route.size())).append(route).append(body));
}

void advance(VirtualClock& clock, Runtime& runtime, double milliseconds) {
  constexpr int kStep = 10;
  // Time moves in whole steps, so 25 ms runs three frames and ends at 30.
  for (int passed = 0; passed < milliseconds; passed += kStep) {
    clock.advance(kStep);
    runtime.runFrame();
  }
}

ScriptedServer::ScriptedServer(MemoryNetwork& network) : network_(network) { setListening(true); }

void ScriptedServer::setListening(bool listening) {
  network_.onConnect = nullptr;
  if (!listening) return;
  network_.onConnect = [this](const std::shared_ptr<MemoryNetwork::Connection>& connection) {
    connections.push_back(connection);
    connection->onMessage = [this, connection](const std::string& frame) {
      receive(*connection, frame);
    };
  };
}

void ScriptedServer::receive(MemoryNetwork::Connection& connection, const std::string& frame) {
  frames.push_back(frame);
  if (frame[0] == 1 && !handshakeReply.empty()) connection.send(package(1, handshakeReply));
  // The byte after the four of the header holds the flags; a set low bit marks a route not spelled
  // out, which is only recorded as a frame.
  if (frame[0] != 4 || (frame[4] & 1) != 0) return;

  const bool isRequest = frame[4] == 0;
  // A request carries a one-byte id before the route's length, a notify does not.
  const std::string rest = frame.substr(isRequest ? 6 : 5);
  const std::size_t routeLength = static_cast<unsigned char>(rest[0]);
  const Call call{.id = isRequest ? frame[5] : 0,
                  .route = rest.substr(1, routeLength),
                  .body = Json::parse(rest.substr(1 + routeLength)).value()};
  calls.push_back(call);
  if (call.route == "connector.entryHandler.entry" && !entryReply.empty()) {
    connection.send(response(call.id, entryReply));
  }
}

}  // namespace quibbel::test
