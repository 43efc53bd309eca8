// The network without sockets, for tests. Its far end is a pair of functions: an in-process server
// or a scripted peer. What the client sends reaches them, and their answer the client, on the next
// poll.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/network.h"
#include "engine/time/owner.h"

namespace quibbel {

class MemoryNetwork final : public Network, private Owner {
 public:
  /// The far end's side of one WebSocket.
  class Connection {
   public:
    /// These do nothing once the connection has ended.
    void send(std::string data, FrameType type = FrameType::binary);
    void close();
    bool isOpen() const { return state_ == State::open; }

    std::string url;
    int port = 0;
    /// Set by the far end, and released when the connection ends; so they may hold the connection.
    std::function<void(const std::string& text)> onMessage;
    /// Runs once, on a poll, whichever side ended the connection.
    Callback onClose;

   private:
    friend class MemoryNetwork;
    enum class State { connecting, open, ended };

    void end(WebSocketEvent last);

    State state_ = State::connecting;
    WebSocketClient::Listener listener_;
    std::deque<std::string> toFarEnd_;
    std::deque<WebSocketEvent> toClient_;
    bool closeAsked_ = false;
    /// Messages wait on this side while the client holds its reading.
    bool held_ = false;
  };

  explicit MemoryNetwork(Runtime& runtime);
  ~MemoryNetwork() override;

  /// Answers a GET. Without it every request fails.
  std::function<HttpResponse(const std::string& url)> onGet;
  /// Accepts a WebSocket. Without it every attempt fails.
  std::function<void(const std::shared_ptr<Connection>&)> onConnect;

  /// Offline, requests, attempts and probes fail; going offline cuts the open connections too.
  void setOnline(bool online);
  /// Breaks every connection: what is on its way is lost, and the client hears an error.
  void cut();
  /// Every address that has been asked for, in order.
  const std::vector<std::string>& requestedUrls() const { return requestedUrls_; }

  void get(const std::string& url, HttpCallback onDone) override;
  std::unique_ptr<WebSocketClient> openWebSocket(const std::string& url, int port,
                                                 WebSocketClient::Listener listener) override;
  bool probe(const std::string& host, int port) override;

 private:
  class Client;
  struct Request {
    std::string url;
    HttpCallback onDone;
  };

  void poll();
  void deliverToFarEnd(const std::shared_ptr<Connection>& connection);
  void deliverToClient(Connection& connection);
  static void release(Connection& connection);

  bool online_ = true;
  std::vector<Request> requests_;
  std::vector<std::string> requestedUrls_;
  std::vector<std::shared_ptr<Connection>> connections_;
};

}  // namespace quibbel
