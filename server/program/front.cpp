#include "server/program/front.h"

#include <fmt/format.h>

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include <malloc.h>
#include <sys/ioctl.h>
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
/// Before the first byte of a request, and then for all of it.
constexpr auto kLongestSilenceFirst = 5s;
constexpr auto kHttpTimeout = 30s;
/// What a download takes in each of those times at the least, slower than any network that players
/// use: one that takes less has stalled.
constexpr std::size_t kLeastTaken = 4 * 1024;
constexpr std::size_t kLongestMessage = 256 * 1024;
constexpr std::size_t kLongestForm = 4 * 1024;
/// A peer that leaves this much unread is not listening any more.
constexpr std::size_t kLongestBacklog = 4 * 1024 * 1024;
/// What all peers together may leave unread, a small part of what their own limits add up to.
constexpr std::size_t kBacklogsInAll = 256 * 1024 * 1024;
/// The fall in what waits for peers after which memory goes back to the system.
constexpr std::size_t kMemoryWorthHandingBack = 16 * 1024 * 1024;
/// What a connection keeps of the buffer for the messages it reads.
constexpr std::size_t kBufferKept = 16 * 1024;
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

class Peer;

/// The sockets that are open, and what waits to be sent to them.
struct Crowd {
  /// Makes room for one more socket of the address's key, if need be by closing the oldest that
  /// gives way, or answers false.
  bool admit(const std::string& address);
  /// Hands what the peers have left unread back to the system, once much of it has gone.
  void handBackMemory();

  Census census{mostSockets(), kSocketsByAddress};
  Backlogs backlogs{kLongestBacklog, kBacklogsInAll};
  /// By number, and so the oldest first.
  std::map<Backlogs::Peer, Peer*> peers;
  Backlogs::Peer lastNumber = 0;
  /// The most bytes that have waited since memory was last handed back.
  std::size_t mostWaiting = 0;
};

/// One accepted socket: it answers one HTTP request, or becomes a WebSocket.
class Peer : public std::enable_shared_from_this<Peer> {
 public:
  /// Admitted to the crowd's census by the key of its whole `address`, and counted there until it
  /// closes.
  Peer(tcp::socket socket, Server& server, Crowd& crowd, std::string address)
      : stream_(std::move(socket)),
        deadline_(stream_.get_executor()),
        hold_(stream_.get_executor()),
        server_(server),
        crowd_(crowd),
        address_(std::move(address)),
        number_(++crowd.lastNumber) {
    crowd_.peers.emplace(number_, this);
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  ~Peer() {
    leave();
    crowd_.peers.erase(number_);
  }

  void start() {
    Error ignored;
    socket().set_option(tcp::no_delay(true), ignored);
    // A player's socket asks at once; one that says nothing only holds a place.
    expireAfter(kLongestSilenceFirst);
    socket().async_wait(tcp::socket::wait_read,
                        [next = then(&Peer::readRequest)](Error error) { next(error, 0); });
  }

  /// Whether it may be closed to make room for another: it is no WebSocket, which the server
  /// weighs by whom it acts as, and it waits for no answer of the server's.
  bool givesWay() const { return counted_ && connection_ == 0 && !awaitingAnswer_; }
  const std::string& address() const { return address_; }

  /// The operation that is waiting fails, and so leads to `end`.
  void close() {
    Error ignored;
    socket().close(ignored);
    leave();
    hold_.cancel();
  }

  /// Closes a peer that does not take what it is sent, and drops what the system still holds for
  /// it rather than go on offering it.
  void reset() {
    Error ignored;
    socket().set_option(asio::socket_base::linger(true, 0), ignored);
    close();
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

  void expireAfter(std::chrono::steady_clock::duration wait) {
    deadline_.expires_after(wait);
    deadline_.async_wait([weak = weak_from_this()](Error error) {
      if (const auto self = weak.lock(); self && !error) self->reset();
    });
  }

  void readRequest() {
    expireAfter(kHttpTimeout);
    parser_.body_limit(kLongestForm);
    http::async_read(socket(), buffer_, parser_, then(&Peer::onRequest));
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
      // The answer has the whole time again, however long the form took to come: the server
      // answers within it, and the page then hears what was done.
      expireAfter(kHttpTimeout);
      awaitingAnswer_ = true;
      return server_.post(
          target, request().body(), address_,
          [self = shared_from_this()](HttpReply reply) { self->answer(std::move(reply)); });
    }
    answer(request().method() == http::verb::get ? server_.get(target) : HttpReply{.status = 405});
  }

  /// The body waits with what the WebSockets have left unread, and the peer has a while to take
  /// each part of it, or is reset.
  void answer(HttpReply reply) {
    awaitingAnswer_ = false;
    response_.result(reply.status);
    response_.set(http::field::content_type, reply.contentType);
    response_.keep_alive(false);
    response_.body() = std::move(reply.body);
    response_.prepare_payload();
    if (!counted_) return;
    for (const Backlogs::Peer number : crowd_.backlogs.addWhole(number_, response_.body().size())) {
      crowd_.peers.at(number)->reset();
    }
    if (!counted_) return;
    serializer_.emplace(response_);
    expireUnlessTaking();
    writeSome();
  }

  void writeSome() {
    http::async_write_some(socket(), *serializer_,
                           [self = shared_from_this()](Error error, std::size_t written) {
                             if (error) return self->end();
                             self->handed_ += written;
                             if (!self->serializer_->is_done()) return self->writeSome();
                             self->onAnswered();
                           });
  }

  /// A download on a slow network goes on for as long as it moves; one that has stalled is reset,
  /// and one that has been taken whole is closed.
  void expireUnlessTaking() {
    deadline_.expires_after(kHttpTimeout);
    deadline_.async_wait([weak = weak_from_this()](Error error) {
      const auto self = weak.lock();
      if (!self || error) return;
      int unsent = 0;
      if (::ioctl(self->socket().native_handle(), TIOCOUTQ, &unsent) != 0) return self->reset();
      const std::size_t taken = self->handed_ - static_cast<std::size_t>(unsent);
      if (self->serializer_->is_done() && unsent == 0) return self->close();
      if (taken - std::exchange(self->taken_, taken) < kLeastTaken) return self->reset();
      self->expireUnlessTaking();
    });
  }

  /// The system sends the rest, and the peer closes once it has read it. Until then the answer
  /// still counts, as the system holds it.
  void onAnswered() {
    std::string().swap(response_.body());
    Error ignored;
    socket().shutdown(tcp::socket::shutdown_send, ignored);
    drain();
  }

  void drain() { socket().async_read_some(asio::buffer(drained_), then(&Peer::drain)); }

  void onOpen() {
    deadline_.cancel();
    const auto self = weak_from_this();
    connection_ = server_.open({
        .send =
            [self](const Frame& frame) {
              if (const auto peer = self.lock()) peer->send(frame);
            },
        .close =
            [self] {
              if (const auto peer = self.lock()) peer->close();
            },
        .holdReading =
            [self] {
              if (const auto peer = self.lock()) peer->holdReading();
            },
        .resumeReading =
            [self] {
              if (const auto peer = self.lock(); peer && std::exchange(peer->isHeld_, false)) {
                peer->hold_.cancel();
                peer->read();
              }
            },
        .origin = "http://" + std::string(request()[http::field::host]),
        .address = address_,
    });
    if (connection_ != 0) read();
  }

  void read() {
    dropMessage();
    stream_.async_read(buffer_, then(&Peer::onMessage));
  }

  /// Nothing is read while the server holds the reading, so a wait stands in for the read: it keeps
  /// the peer, and tells the server once the peer has been closed.
  void holdReading() {
    isHeld_ = true;
    hold_.expires_at(asio::steady_timer::time_point::max());
    hold_.async_wait([self = shared_from_this()](Error) {
      if (!self->counted_) self->end();
    });
  }

  void dropMessage() {
    buffer_.clear();
    // One long message leaves no long buffer behind it.
    if (buffer_.capacity() > kBufferKept) buffer_.shrink_to_fit();
  }

  /// The server keeps what it does not serve at once, and says when to read on.
  void onMessage() {
    server_.receive(connection_, {static_cast<const char*>(buffer_.data().data()), buffer_.size()});
    if (isHeld_) return dropMessage();
    read();
  }

  /// A frame that goes to many peers waits in each backlog as the same bytes.
  void send(const Frame& frame) {
    if (!counted_) return;
    const std::vector<Backlogs::Peer> over = crowd_.backlogs.add(number_, frame->size());
    if (std::ranges::find(over, number_) == over.end()) {
      backlog_.push_back(frame);
      if (backlog_.size() == 1) write();
    }
    for (const Backlogs::Peer number : over) crowd_.peers.at(number)->reset();
  }

  void write() { stream_.async_write(asio::buffer(*backlog_.front()), then(&Peer::onWritten)); }

  void onWritten() {
    crowd_.backlogs.remove(number_, backlog_.front()->size());
    backlog_.pop_front();
    if (!backlog_.empty()) write();
  }

  /// Gives up its place at once, as its descriptor is closed, and drops what waits for it but the
  /// message being written.
  void leave() {
    if (!std::exchange(counted_, false)) return;
    crowd_.census.release(addressKey(address_));
    crowd_.backlogs.forget(number_);
    if (!backlog_.empty()) backlog_.resize(1);
  }

  void end() {
    close();
    server_.closed(connection_);
  }

  websocket::stream<tcp::socket, false> stream_;
  asio::steady_timer deadline_;
  asio::steady_timer hold_;
  Server& server_;
  Crowd& crowd_;
  const std::string address_;
  const Backlogs::Peer number_;
  bool counted_ = true;
  bool awaitingAnswer_ = false;
  /// The server keeps packages of this peer's that wait their turn.
  bool isHeld_ = false;
  std::array<char, 512> drained_{};
  ConnectionId connection_ = 0;
  beast::flat_buffer buffer_;
  http::request_parser<http::string_body> parser_;
  http::response<http::string_body> response_;
  std::optional<http::response_serializer<http::string_body>> serializer_;
  /// Of the answer: what the system was handed, and what the peer had taken at the last look.
  std::size_t handed_ = 0;
  std::size_t taken_ = 0;
  /// Its front is being written.
  std::deque<Frame> backlog_;
};

bool Crowd::admit(const std::string& address) {
  if (census.admit(address)) return true;
  const auto found = std::ranges::find_if(peers, [&](const auto& peer) {
    return peer.second->givesWay() &&
           census.wouldMakeRoom(addressKey(peer.second->address()), address);
  });
  if (found == peers.end()) return false;
  found->second->close();
  return census.admit(address);
}

void Crowd::handBackMemory() {
  mostWaiting = std::max(mostWaiting, backlogs.inAll());
  if (mostWaiting - backlogs.inAll() < kMemoryWorthHandingBack) return;
  mostWaiting = backlogs.inAll();
  malloc_trim(0);
}

}  // namespace

struct Front::State {
  void accept(Server& server) {
    acceptor.async_accept([this, &server](Error error, tcp::socket socket) {
      if (!error) {
        // One too many is closed at once, with its descriptor, rather than left waiting.
        std::string address = addressOf(socket);
        if (crowd.admit(addressKey(address))) {
          std::make_shared<Peer>(std::move(socket), server, crowd, std::move(address))->start();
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
    crowd.handBackMemory();
    ticker.expires_after(kTickInterval);
    ticker.async_wait([this, &server](Error) { tick(server); });
  }

  /// Goes after the loop, whose handlers hold the peers that are counted in it until they go.
  Crowd crowd;
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer ticker{io};
  asio::steady_timer pause{io};
  asio::signal_set signals{io, SIGINT, SIGTERM};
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
