#include "server/program/front.h"

#include <fmt/format.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

#include <sys/resource.h>

#include "server/core/limits.h"
#include "server/server.h"

namespace quibbel::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Error = beast::error_code;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kTickInterval = 20ms;
constexpr auto kPauseAfterFailure = 200ms;
constexpr auto kHttpTimeout = 30s;
constexpr std::size_t kLongestMessage = 256 * 1024;
constexpr std::size_t kLongestForm = 4 * 1024;
/// A peer that leaves this much unread is not listening any more.
constexpr std::size_t kLongestBacklog = 4 * 1024 * 1024;
/// Descriptors kept for the database, the files being read or written, and the loop's own.
constexpr int kDescriptorsForFiles = 64;
/// Sockets kept for the HTTP page and downloads while every place for a WebSocket is taken.
constexpr int kSocketsForHttp = 64;
/// Sockets of one address at once, WebSockets and HTTP alike.
constexpr int kSocketsByAddress = 100;

int descriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 16;
  return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}

/// Each socket takes a descriptor.
int mostSockets() { return std::max(1, descriptorLimit() - kDescriptorsForFiles); }

std::string addressOf(const tcp::socket& socket) {
  Error unknown;
  const auto peer = socket.remote_endpoint(unknown);
  return unknown ? "" : peer.address().to_string();
}

/// One accepted socket: it answers one HTTP request, or becomes a WebSocket.
class Peer : public std::enable_shared_from_this<Peer> {
 public:
  /// Counted in `census`, by the key of its whole `address`, until it has gone.
  Peer(tcp::socket socket, Server& server, Census& census, std::string address)
      : stream_(std::move(socket)),
        deadline_(stream_.get_executor()),
        server_(server),
        census_(census),
        address_(std::move(address)) {}
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  ~Peer() { census_.release(addressKey(address_)); }

  void start() {
    Error ignored;
    socket().set_option(tcp::no_delay(true), ignored);
    deadline_.expires_after(kHttpTimeout);
    deadline_.async_wait([weak = weak_from_this()](Error error) {
      if (const auto self = weak.lock(); self && !error) self->close();
    });
    parser_.body_limit(kLongestForm);
    http::async_read(socket(), buffer_, parser_, then(&Peer::onRequest));
  }

 private:
  using Completion = std::function<void(Error, std::size_t)>;

  tcp::socket& socket() { return stream_.next_layer(); }

  /// Keeps the peer alive until an operation ends, and goes on with `step` if it went well.
  Completion then(void (Peer::*step)()) {
    return [self = shared_from_this(), step](Error error, std::size_t) {
      (*self.*(error ? &Peer::end : step))();
    };
  }

  const http::request<http::string_body>& request() const { return parser_.get(); }

  void onRequest() {
    if (!websocket::is_upgrade(request())) return answerHttp();
    stream_.binary(true);
    stream_.read_message_max(kLongestMessage);
    stream_.async_accept(request(), [next = then(&Peer::onOpen)](Error error) { next(error, 0); });
  }

  void answerHttp() {
    const std::string target(request().target());
    if (request().method() == http::verb::post) {
      return server_.post(
          target, request().body(), address_,
          [self = shared_from_this()](HttpReply reply) { self->answer(std::move(reply)); });
    }
    answer(request().method() == http::verb::get ? server_.get(target) : HttpReply{.status = 405});
  }

  void answer(HttpReply reply) {
    response_.result(reply.status);
    response_.set(http::field::content_type, reply.contentType);
    response_.keep_alive(false);
    response_.body() = std::move(reply.body);
    response_.prepare_payload();
    http::async_write(socket(), response_, then(&Peer::end));
  }

  void onOpen() {
    deadline_.cancel();
    const auto self = weak_from_this();
    connection_ = server_.open({
        .send =
            [self](std::string frame) {
              if (const auto peer = self.lock()) peer->send(std::move(frame));
            },
        .close =
            [self] {
              if (const auto peer = self.lock()) peer->close();
            },
        .origin = "http://" + std::string(request()[http::field::host]),
        .address = address_,
    });
    if (connection_ != 0) read();
  }

  void read() {
    buffer_.clear();
    stream_.async_read(buffer_, then(&Peer::onMessage));
  }

  void onMessage() {
    server_.receive(connection_, {static_cast<const char*>(buffer_.data().data()), buffer_.size()});
    read();
  }

  void send(std::string frame) {
    if (backlogBytes_ + frame.size() > kLongestBacklog) return close();
    backlogBytes_ += frame.size();
    backlog_.push_back(std::move(frame));
    if (backlog_.size() == 1) write();
  }

  void write() { stream_.async_write(asio::buffer(backlog_.front()), then(&Peer::onWritten)); }

  void onWritten() {
    backlogBytes_ -= backlog_.front().size();
    backlog_.pop_front();
    if (!backlog_.empty()) write();
  }

  /// The operation that is waiting fails, and so leads to `end`.
  void close() {
    Error ignored;
    socket().close(ignored);
  }

  void end() {
    close();
    server_.closed(connection_);
  }

  websocket::stream<tcp::socket, false> stream_;
  asio::steady_timer deadline_;
  Server& server_;
  Census& census_;
  const std::string address_;
  ConnectionId connection_ = 0;
  beast::flat_buffer buffer_;
  http::request_parser<http::string_body> parser_;
  http::response<http::string_body> response_;
  std::deque<std::string> backlog_;
  std::size_t backlogBytes_ = 0;
};

}  // namespace

struct Front::State {
  void accept(Server& server) {
    acceptor.async_accept([this, &server](Error error, tcp::socket socket) {
      if (!error) {
        // One too many is closed at once, with its descriptor, rather than left waiting.
        std::string address = addressOf(socket);
        if (census.admit(addressKey(address))) {
          std::make_shared<Peer>(std::move(socket), server, census, std::move(address))->start();
        }
        return accept(server);
      }
      // Out of descriptors, the next attempt would fail at once, and so on without a rest.
      pause.expires_after(kPauseAfterFailure);
      pause.async_wait([this, &server](Error) { accept(server); });
    });
  }

  void tick(Server& server) {
    server.tick();
    ticker.expires_after(kTickInterval);
    ticker.async_wait([this, &server](Error) { tick(server); });
  }

  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer ticker{io};
  asio::steady_timer pause{io};
  asio::signal_set signals{io, SIGINT, SIGTERM};
  Census census{mostSockets(), kSocketsByAddress};
  /// Goes before the loop that its work is handed back to.
  asio::thread_pool workers{Front::kWorkers};
};

Front::Front(const std::string& address, int port) : state_(std::make_unique<State>()) {
  try {
    const tcp::endpoint wanted(asio::ip::make_address(address), port);
    state_->acceptor = tcp::acceptor(state_->io, wanted);
  } catch (const boost::system::system_error& error) {
    const bool taken = error.code() == asio::error::address_in_use;
    throw std::runtime_error(
        fmt::format("cannot listen on {} port {}: {}", address, port,
                    taken ? "another program is using that port" : error.code().message()));
  }
}

Front::~Front() = default;

std::string Front::endpoint() const {
  const tcp::endpoint local = state_->acceptor.local_endpoint();
  const std::string host = local.address().to_string();
  return fmt::format("{}:{}", local.address().is_v6() ? "[" + host + "]" : host, local.port());
}

int Front::mostConnections() { return std::max(1, mostSockets() - kSocketsForHttp); }

bool Front::isLoopback() const { return state_->acceptor.local_endpoint().address().is_loopback(); }

std::function<void(std::function<void()>, std::function<void()>)> Front::worker() {
  return [state = state_.get()](std::function<void()> work, std::function<void()> done) {
    asio::post(state->workers, [state, work = std::move(work), done = std::move(done)]() mutable {
      // An exception would end the process here. The work's owner hears of it in `done`, which
      // must come in any case, since the request waits for it.
      try {
        work();
      } catch (...) {
      }
      asio::post(state->io, std::move(done));
    });
  };
}

void Front::run(Server& server) {
  state_->signals.async_wait([this](Error, int) { state_->io.stop(); });
  state_->accept(server);
  state_->tick(server);
  state_->io.run();
}

}  // namespace quibbel::server
