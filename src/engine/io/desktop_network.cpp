/*
 * Forwards requests to an HTTP client and a web socket service, and moves both on from one
 * listener on the runtime's poll signal.
 */
#include "engine/io/desktop_network.h"

#include "engine/io/http_client.h"
#include "engine/io/web_socket_service.h"

namespace quibbel {

DesktopNetwork::DesktopNetwork(Runtime& runtime)
    : Owner(runtime),
      http_(std::make_unique<HttpClient>(runtime)),
      webSockets_(std::make_unique<WebSocketService>(runtime)) {
  // Both services exist by now, as the callback needs.
  listen(runtime.poll, [this] {
    http_->poll();
    webSockets_->poll();
  });
}

// Defined here because the unique pointers need the complete types to delete them.
DesktopNetwork::~DesktopNetwork() = default;

void DesktopNetwork::get(const std::string& url, HttpCallback onDone) {
  http_->get(url, std::move(onDone));
}

std::unique_ptr<WebSocketClient> DesktopNetwork::openWebSocket(const std::string& url, int port,
                                                               WebSocketClient::Listener listener) {
  return webSockets_->open(url, port, std::move(listener));
}

bool DesktopNetwork::probe(const std::string& host, int port) {
  return HttpClient::canConnect(host, port);
}

}  // namespace quibbel
