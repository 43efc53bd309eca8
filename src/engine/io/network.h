// The way to other machines: HTTP, WebSockets and a reachability probe. Every outcome is delivered
// on a later Runtime::poll, never from inside the call that asked for it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace quibbel {

class Documents;

struct HttpResponse {
  /// No whole answer came: no connection, a time-out, an address that is not http or https, or a
  /// body above the size cap. An answer with a status such as 404 is not an error.
  bool isError = false;
  int status = 200;
  std::string body;

  static HttpResponse failure() { return {.isError = true, .status = 0}; }
  bool ok() const { return !isError && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

enum class FrameType { text, binary };

struct WebSocketEvent {
  enum class Kind { open, message, close, error };

  static constexpr int kNormalClosure = 1000;
  static constexpr int kAbnormalClosure = 1006;

  Kind kind = Kind::open;
  /// A whole message, and the type of its frames.
  std::string data;
  FrameType type = FrameType::binary;
  /// Why the connection closed or failed.
  int code = 0;
  std::string reason;
};

/// One connection, whose last event is a close or an error; a failed attempt is an error.
/// Destroying it, which its own listener may do, closes the connection and ends the events.
class WebSocketClient {
 public:
  using Listener = std::function<void(const WebSocketEvent&)>;

  virtual ~WebSocketClient() = default;

  /// Sends one text frame, which may hold NUL bytes. Does nothing unless the connection is open.
  virtual void send(std::string text) = 0;
  /// The close is reported once the server has answered, or has been waited for long enough.
  virtual void close() = 0;
  /// While held, no further message is read, and the server's own flow control holds it back, so
  /// that one that sends faster than the messages are handled cannot fill the memory.
  virtual void holdReading(bool hold) = 0;
  /// Takes in, without waiting, what the system has already received for the connection, and
  /// delivers it before answering. Answers whether all of it could be taken in: not while the
  /// reading is held, nor where a message has only partly come.
  virtual bool takeArrived() = 0;
};

class Network {
 public:
  virtual ~Network() = default;

  virtual void get(const std::string& url, HttpCallback onDone) = 0;
  /// Fetches a file of the documents folder. The file appears whole, and only for a 2xx answer;
  /// `onDone` hears whether it has.
  void download(const std::string& url, Documents& documents, std::string name,
                std::function<void(bool saved)> onDone = {});

  /// Starts connecting to "ws://HOST", or to "wss://HOST" with its certificate verified.
  virtual std::unique_ptr<WebSocketClient> openWebSocket(const std::string& url, int port,
                                                         WebSocketClient::Listener listener) = 0;

  /// Whether a TCP connection can be made. This holds the thread, for at most a second.
  virtual bool probe(const std::string& host, int port) = 0;
};

}  // namespace quibbel
