// WebSocket clients over Boost.Beast, which is slow to compile and so is kept to this one unit.
#pragma once

#include <memory>
#include <string>

#include "engine/io/network.h"

namespace quibbel {

class Runtime;

class WebSocketService {
 public:
  explicit WebSocketService(Runtime& runtime);
  /// Drops every connection without a report; their clients do nothing from then on.
  ~WebSocketService();

  std::unique_ptr<WebSocketClient> open(const std::string& url, int port,
                                        WebSocketClient::Listener listener);
  /// Moves the connections on without waiting, and delivers their events.
  void poll();

 private:
  struct Loop;

  Runtime& runtime_;
  std::unique_ptr<Loop> loop_;
};

}  // namespace quibbel
