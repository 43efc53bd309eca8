// The real network. It has no thread of its own: its transfers move on at every Runtime::poll.
#pragma once

#include <memory>
#include <string>

#include "engine/io/network.h"
#include "engine/time/owner.h"

namespace quibbel {

class HttpClient;
class WebSocketService;

class DesktopNetwork final : public Network, private Owner {
 public:
  explicit DesktopNetwork(Runtime& runtime);
  ~DesktopNetwork() override;

  void get(const std::string& url, HttpCallback onDone) override;
  std::unique_ptr<WebSocketClient> openWebSocket(const std::string& url, int port,
                                                 WebSocketClient::Listener listener) override;
  bool probe(const std::string& host, int port) override;

 private:
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<WebSocketService> webSockets_;
};

}  // namespace quibbel
