// The protocol's side of each connection: the handshake, heartbeats, and turning calls into
// transactions whose replies and pushes leave after the commit.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/owner.h"
#include "server/core/context.h"
#include "server/core/limits.h"
#include "server/wire/codec.h"

namespace quibbel::server {

class Gateway : public Owner {
 public:
  /// Built after the areas, since it numbers their routes.
  explicit Gateway(Context& context);

  /// Answers 0, and closes the link, when it would be one connection too many and none that has not
  /// entered can make room for it.
  ConnectionId open(Link link);
  /// Serves a few dozen of the frame's packages at once, and what is left in the connection's later
  /// turns. Hangs up on a connection that goes past its pace.
  void receive(ConnectionId id, std::string_view frame);
  void forget(ConnectionId id);

 private:
  enum class Stage { opened, greeted, ready };

  /// What is left of a frame, which the packages point into.
  struct Waiting {
    std::unique_ptr<const std::string> frame;
    std::vector<wire::Package> packages;
    std::size_t next = 0;
  };

  struct Connection {
    Link link;
    Stage stage = Stage::opened;
    double opened = 0;
    double lastHeard = 0;
    /// Oldest first.
    std::deque<Waiting> waiting;
    bool isReading = true;
  };

  struct Reply {
    ConnectionId to;
    std::string frame;
  };

  /// Serves at most `most` of the packages, and answers how many. It hangs up on one that is out of
  /// order or past the connection's pace.
  std::size_t serveSome(ConnectionId id, std::span<const wire::Package> packages, std::size_t most);
  /// Whether one more package is within the connection's pace, which it then spends.
  bool isInPace(ConnectionId id);
  /// Keeps the packages, which point into `frame`, for the connection's later turns.
  void keep(ConnectionId id, std::string_view frame, std::span<const wire::Package> packages);
  /// Gives each connection whose packages wait one turn, as far as the frame's share goes.
  void serveWaiting();
  std::size_t serveWaitingOf(ConnectionId id, std::size_t most);
  /// Whether the package was in order.
  bool accept(ConnectionId id, const wire::Package& package);
  std::string greeting() const;
  void serve(ConnectionId id, const wire::Call& call);
  /// Answers the call with what `produce` gives, which runs in a transaction.
  void respond(ConnectionId id, std::optional<std::uint32_t> callId,
               const std::function<std::optional<Json>()>& produce);
  std::string_view routeOf(const wire::Call& call) const;
  Request requestFor(ConnectionId id, const wire::Call& call);
  std::optional<Json> setAside(ConnectionId id, std::optional<std::uint32_t> callId,
                               std::function<void()> work, std::function<Json(Client&)> finish);
  void flush();
  void send(ConnectionId id, const Frame& frame);
  void hangUp(ConnectionId id);
  /// Closes the oldest connection that has not entered and whose place would do for the address.
  bool makeRoomFor(const std::string& address);
  /// Closes the newest connection of the address that holds the most, when the address is below its
  /// share of the places.
  bool makeShareFor(const std::string& address);
  void hangUpOnSilent();
  void hangUpOnStrangers();

  Context& context_;
  /// Route names by number, from 1.
  std::vector<std::string> dictionary_;
  std::map<ConnectionId, Connection> connections_;
  /// Those with packages waiting, in the order of their turns.
  std::deque<ConnectionId> turns_;
  Allowance requests_;
  Census census_;
  std::optional<Reply> reply_;
  /// Set when the handler that runs now has set its reply aside: hands its work to the worker.
  Callback postponed_;
};

}  // namespace quibbel::server
