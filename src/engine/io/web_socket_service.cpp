#include "engine/io/web_socket_service.h"

#include <fmt/format.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/time/runtime.h"

namespace quibbel {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::asio::ip::tcp;
using boost::system::error_code;
using Kind = WebSocketEvent::Kind;
using TlsSocket = asio::ssl::stream<tcp::socket>;

constexpr std::chrono::seconds kOpenTimeout{10};
constexpr std::chrono::seconds kCloseTimeout{2};
constexpr std::size_t kLargestMessage = 32 << 20;
/// A server that floods the socket must not hold up the frame.
constexpr int kMostStepsPerPoll = 10000;

/// The loop that moves every connection on. Their handlers run inside it, and it is not run again
/// from inside one of them.
struct Reactor {
  /// Runs what is ready, without waiting, for at most `kMostStepsPerPoll` steps. Answers whether
  /// nothing was left ready.
  bool poll() {
    if (running) return false;
    running = true;
    const struct Done {
      bool& running;
      ~Done() { running = false; }
    } done{running};
    io.restart();
    for (int step = 0; step < kMostStepsPerPoll; ++step) {
      if (io.poll_one() == 0) return true;
    }
    return false;
  }

  asio::io_context io{1};
  bool running = false;
};

struct Target {
  /// An IPv6 address is held without its brackets.
  std::string host;
  int port = 0;
  bool secure = false;

  static Target of(std::string_view url, int port) {
    const bool secure = url.starts_with("wss://");
    if (const auto end = url.find("://"); end != std::string_view::npos) url.remove_prefix(end + 3);
    if (url.starts_with('[') && url.ends_with(']')) url = url.substr(1, url.size() - 2);
    return {.host = std::string(url), .port = port, .secure = secure};
  }

  std::string hostHeader() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return fmt::format("{}:{}", ipv6 ? "[" + host + "]" : host, port);
  }
};

/// A connection lives for as long as one of its operations is pending, so that it can finish
/// closing after its client has gone.
class Connection : public WebSocketClient {
 public:
  Listener listener;
};

class Client final : public WebSocketClient {
 public:
  explicit Client(std::weak_ptr<Connection> connection) : connection_(std::move(connection)) {}
  ~Client() override {
    if (const auto connection = connection_.lock()) connection->listener = nullptr;
    close();
  }

  void send(std::string text) override {
    if (const auto connection = connection_.lock()) connection->send(std::move(text));
  }
  void close() override {
    if (const auto connection = connection_.lock()) connection->close();
  }
  void holdReading(bool hold) override {
    if (const auto connection = connection_.lock()) connection->holdReading(hold);
  }
  bool takeArrived() override {
    // The connection may let this client go while it delivers.
    const auto connection = connection_.lock();
    return !connection || connection->takeArrived();
  }

 private:
  std::weak_ptr<Connection> connection_;
};

template <class Socket>
class BeastConnection final : public Connection,
                              public std::enable_shared_from_this<BeastConnection<Socket>> {
 public:
  template <class... TlsContext>
  BeastConnection(Runtime& runtime, Target target, Reactor& reactor, TlsContext&... tls)
      : runtime_(runtime),
        target_(std::move(target)),
        reactor_(reactor),
        resolver_(reactor.io),
        deadline_(reactor.io),
        stream_(reactor.io, tls...) {
    stream_.text(true);
    stream_.auto_fragment(false);
    stream_.read_message_max(kLargestMessage);
  }

  void start() {
    giveUpAfter(kOpenTimeout);
    resolver_.async_resolve(
        target_.host, std::to_string(target_.port),
        [self = this->shared_from_this()](error_code error, tcp::resolver::results_type found) {
          if (self->goesOn(error))
            asio::async_connect(self->socket(), found, self->then(&Self::secure));
        });
  }

  void send(std::string text) override {
    if (state_ != State::open) return;
    outgoing_.push_back(std::move(text));
    if (outgoing_.size() == 1) writeNext();
  }

  void close() override {
    // Once the close is under way, its own operations keep this.
    const auto idle = std::move(idleSelf_);
    if (state_ == State::opening) {
      state_ = State::abandoned;
      giveUpAfter({});
    } else if (state_ == State::open) {
      state_ = State::closing;
      giveUpAfter(kCloseTimeout);
      if (outgoing_.empty()) writeNext();
    }
  }

 private:
  using Self = BeastConnection;
  enum class State { opening, abandoned, open, closing, ended };

  /// The completion of an operation: it takes the next step, or ends the connection.
  auto then(void (Self::*step)()) {
    return [self = this->shared_from_this(), step](error_code error, const auto&... /*results*/) {
      if (self->goesOn(error)) ((*self).*step)();
    };
  }

  bool goesOn(error_code error) {
    if (error || state_ == State::abandoned) end(error);
    return state_ != State::ended;
  }

  tcp::socket& socket() { return boost::beast::get_lowest_layer(stream_); }

  void secure() {
    error_code ignored;
    socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Socket, TlsSocket>) {
      TlsSocket& tls = stream_.next_layer();
      SSL_set_tlsext_host_name(tls.native_handle(), target_.host.c_str());
      tls.set_verify_mode(asio::ssl::verify_peer);
      tls.set_verify_callback(asio::ssl::host_name_verification(target_.host));
      tls.async_handshake(TlsSocket::client, then(&Self::upgrade));
    } else {
      upgrade();
    }
  }

  void upgrade() { stream_.async_handshake(target_.hostHeader(), "/", then(&Self::onOpen)); }

  void onOpen() {
    state_ = State::open;
    deadline_.cancel();
    readNext();
    report({.kind = Kind::open});
  }

  void holdReading(bool hold) override {
    held_ = hold;
    if (held_ || !idleSelf_) return;
    const auto idle = std::move(idleSelf_);
    if (state_ == State::open) readNext();
  }

  bool takeArrived() override {
    const auto self = this->shared_from_this();
    const bool ranOut = !reactor_.poll();
    // Before the connection is open the server has sent no message, and once it has ended none
    // can be read.
    if (state_ != State::open && state_ != State::closing) return !ranOut;
    // Part of a message lies in its buffer, a frame's head has come without all that it announces,
    // or the system holds bytes that were not read.
    error_code unknown;
    const std::size_t unread = socket().available(unknown);
    return !ranOut && incoming_.size() == 0 && stream_.is_message_done() && !unknown && unread == 0;
  }

  void readNext() { stream_.async_read(incoming_, then(&Self::onMessage)); }

  void onMessage() {
    const WebSocketEvent message{.kind = Kind::message,
                                 .data = boost::beast::buffers_to_string(incoming_.data()),
                                 .type = stream_.got_text() ? FrameType::text : FrameType::binary};
    incoming_.clear();
    report(message);
    // The listener may have held the reading as it heard the message.
    if (held_ && state_ == State::open) {
      idleSelf_ = this->shared_from_this();
    } else {
      readNext();
    }
  }

  /// What was sent before a close goes out before the close frame does.
  void writeNext() {
    if (!outgoing_.empty()) {
      stream_.async_write(asio::buffer(outgoing_.front()), then(&Self::onWritten));
    } else if (state_ == State::closing) {
      stream_.async_close(websocket::close_code::normal, then(&Self::onClosed));
    }
  }

  void onWritten() {
    outgoing_.pop_front();
    writeNext();
  }

  void onClosed() { end(websocket::error::closed); }

  void giveUpAfter(std::chrono::seconds delay) {
    deadline_.expires_after(delay);
    deadline_.async_wait([self = this->shared_from_this()](error_code cancelled) {
      if (!cancelled) self->end(asio::error::timed_out);
    });
  }

  void end(error_code cause) {
    const State before = std::exchange(state_, State::ended);
    if (before == State::ended) return;
    error_code ignored;
    resolver_.cancel();
    deadline_.cancel();
    socket().close(ignored);

    const auto& goodbye = stream_.reason();
    const bool wanted = before == State::closing || before == State::abandoned;
    // A server that has sent its close frame has closed, however rudely it then drops the socket.
    if (wanted || goodbye || cause == websocket::error::closed) {
      report({.kind = Kind::close,
              .code = goodbye ? goodbye.code : WebSocketEvent::kNormalClosure,
              .reason = goodbye.reason.c_str()});
    } else {
      report({.kind = Kind::error,
              .code = WebSocketEvent::kAbnormalClosure,
              .reason = cause.message()});
    }
  }

  void report(const WebSocketEvent& event) {
    runtime_.dispatch([&] { callIfSet(listener, event); });
  }

  Runtime& runtime_;
  Target target_;
  Reactor& reactor_;
  State state_ = State::opening;
  bool held_ = false;
  /// While the reading is held no operation is pending, and this keeps the connection.
  std::shared_ptr<BeastConnection> idleSelf_;
  tcp::resolver resolver_;
  asio::steady_timer deadline_;
  websocket::stream<Socket, false> stream_;
  boost::beast::flat_buffer incoming_;
  std::deque<std::string> outgoing_;
};

}  // namespace

struct WebSocketService::Loop {
  /// Made when it is first needed, since reading the system's certificates takes a while.
  asio::ssl::context& tlsContext() {
    if (!tls) {
      tls.emplace(asio::ssl::context::tls_client);
      tls->set_default_verify_paths();
    }
    return *tls;
  }

  std::optional<asio::ssl::context> tls;
  Reactor reactor;
};

WebSocketService::WebSocketService(Runtime& runtime)
    : runtime_(runtime), loop_(std::make_unique<Loop>()) {}

WebSocketService::~WebSocketService() = default;

std::unique_ptr<WebSocketClient> WebSocketService::open(const std::string& url, int port,
                                                        WebSocketClient::Listener listener) {
  const auto start = [&](const auto& connection) {
    connection->listener = std::move(listener);
    connection->start();
    return std::make_unique<Client>(connection);
  };
  const Target target = Target::of(url, port);
  if (target.secure) {
    return start(std::make_shared<BeastConnection<TlsSocket>>(runtime_, target, loop_->reactor,
                                                              loop_->tlsContext()));
  }
  return start(std::make_shared<BeastConnection<tcp::socket>>(runtime_, target, loop_->reactor));
}

void WebSocketService::poll() { loop_->reactor.poll(); }

}  // namespace quibbel
