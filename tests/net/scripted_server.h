// The far end of a MemoryNetwork, played by hand: it keeps what the client sends, and sends what a
// test tells it to. Its bytes are written out here, so that they do not depend on the client's
// codec.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/io/memory_network.h"
#include "engine/time/clock.h"

namespace quibbel::test {

/// The bytes that pairs of hexadecimal digits spell; blanks are skipped.
std::string hex(std::string_view digits);
/// A package, a response and a push as a server writes them.
std::string package(int type, std::string_view body = {});
std::string response(int id, std::string_view body);
std::string push(std::string_view route, std::string_view body);

/// Runs frames of 10 ms, so that timers are met closely.
void advance(VirtualClock& clock, Runtime& runtime, double milliseconds);

class ScriptedServer {
 public:
  struct Call {
    /// 0 for a notify.
    int id = 0;
    std::string route;
    Json body;
  };

  explicit ScriptedServer(MemoryNetwork& network);

  /// While this is false, every attempt fails.
  void setListening(bool listening);
  /// These act on the newest connection.
  void send(std::string frame) { connections.back()->send(std::move(frame)); }
  void close() { connections.back()->close(); }

  /// Answers every handshake, unless it is empty.
  std::string handshakeReply = R"({"code":200,"sys":{}})";
  /// Answers every entry request, unless it is empty.
  std::string entryReply = "{}";

  std::vector<std::shared_ptr<MemoryNetwork::Connection>> connections;
  std::vector<std::string> frames;
  /// The requests and notifies among the frames that name their route in full.
  std::vector<Call> calls;

 private:
  void receive(MemoryNetwork::Connection& connection, const std::string& frame);

  MemoryNetwork& network_;
};

}  // namespace quibbel::test
