// What passes between the server and whatever carries its traffic.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace quibbel::server {

using ConnectionId = int;

/// The bytes of one binary message. One that goes to many peers is written once, and shared.
using Frame = std::shared_ptr<const std::string>;

inline Frame frameOf(std::string bytes) {
  return std::make_shared<const std::string>(std::move(bytes));
}

/// The server's hold on one WebSocket.
struct Link {
  /// Sends one binary message.
  std::function<void(const Frame& frame)> send;
  std::function<void()> close;
  /// The server has packages of the peer's that wait for their turn: nothing more need be read from
  /// it until `resumeReading`. Both are optional.
  std::function<void()> holdReading;
  std::function<void()> resumeReading;
  /// Where this peer reaches the server over HTTP; links to files begin with it.
  std::string origin = "http://127.0.0.1:7700";
  /// The peer's network address; empty for one in the same process.
  std::string address;
};

struct HttpReply {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
};

}  // namespace quibbel::server
