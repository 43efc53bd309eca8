// Limits on what one peer may ask for in a while, on the runtime's clock in milliseconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quibbel::server {

/// At most `most` events for each key within any `window`.
class RateLimit {
 public:
  RateLimit(int most, double window) : most_(most), window_(window) {}

  /// Whether one more event would go over the limit, were `pending` more to count first.
  bool isFull(const std::string& key, double now, int pending = 0);
  void count(const std::string& key, double now);
  void forget(const std::string& key) { counts_.erase(key); }

 private:
  struct Count {
    double since = 0;
    int events = 0;
  };

  int most_;
  double window_;
  std::map<std::string, Count> counts_;
};

/// A network address spelt one way: an IPv4 address that IPv6 maps as IPv4, an IPv6 address in its
/// short form. It tells one device of a household from another where the household has IPv6.
std::string hostAddress(std::string_view address);
/// The part of a network address that per-address limits count by: an IPv4 address as it is (one
/// that IPv6 maps too), and an IPv6 address by its /64, which one household or host is given whole.
std::string addressKey(std::string_view address);

/// For each key a burst of `burst` events, and then `perSecond` more each second: an allowance
/// that fills up again while the key is quiet.
class Allowance {
 public:
  Allowance(double burst, double perSecond) : burst_(burst), perSecond_(perSecond) {}

  /// Whether the key has one more event left, now; or, were it to owe as many as `owing`, whether
  /// it may take one and owe it.
  bool hasLeft(const std::string& key, double now, double owing = 0);
  void spend(const std::string& key, double now);

 private:
  struct Left {
    double events = 0;
    double at = 0;
  };

  double leftAt(const Left& left, double now) const;
  /// Keys whose allowance is full again are no different from those never seen.
  void forgetFull(double now);

  double burst_;
  double perSecond_;
  std::map<std::string, Left> left_;
  double lastSweep_ = 0;
};

/// A burst of `burst` events and then `perSecond` more each second, split evenly between the keys
/// that have asked within `window`, each of which has room for at least one event at once: whoever
/// asks seldom finds its part left, however much the others ask.
class Shares {
 public:
  Shares(double burst, double perSecond, double window)
      : burst_(burst), perSecond_(perSecond), window_(window) {}

  /// Counts the key among those who ask, and answers whether its part has one more event left.
  bool ask(const std::string& key, double now);
  /// Whether the key's part is whole, as it has had less than its share.
  bool isWhole(const std::string& key, double now) const;
  void spend(const std::string& key, double now);

 private:
  struct Share {
    double events = 0;
    double at = 0;
    double asked = 0;
  };

  /// The most that a part holds.
  double most() const;
  double askers() const;
  double leftAt(const Share& share, double now) const;

  double burst_;
  double perSecond_;
  double window_;
  std::map<std::string, Share> shares_;
  double lastSweep_ = 0;
};

/// How many connections there are at once, in all and from each address. A peer in the same
/// process has no address, and counts only in all.
class Census {
 public:
  Census(int most, int mostByAddress) : most_(most), mostByAddress_(mostByAddress) {}

  /// Counts one more connection from the address, or answers false when it would be one too many.
  bool admit(const std::string& address);
  /// Whether closing one connection from `other` would leave room for one more from `address`.
  bool wouldMakeRoom(const std::string& other, const std::string& address) const {
    return other == address || !isFullAt(address);
  }
  /// For each connection admitted, once.
  void release(const std::string& address);
  /// Where every place is taken, the address that holds the most, should it hold two or more than
  /// `address` does, which is then below its share: one of its connections gives way to it.
  /// Otherwise empty.
  std::string fullerThan(const std::string& address) const;

 private:
  /// Whether the address has taken its share.
  bool isFullAt(const std::string& address) const;

  int most_;
  int mostByAddress_;
  int total_ = 0;
  std::map<std::string, int> byAddress_;
};

/// The bytes that wait to be sent, for each peer and for all of them: each has a budget of its own,
/// and all share one that is smaller than the sum of those.
class Backlogs {
 public:
  using Peer = std::uint64_t;

  Backlogs(std::size_t mostEach, std::size_t mostInAll)
      : mostEach_(mostEach), mostInAll_(mostInAll) {}

  /// Counts `bytes` more for the peer, and answers the peers to close, whose bytes it no longer
  /// counts: this one when it goes past its own budget; otherwise, while all go past theirs, the
  /// one with the most bytes waiting.
  std::vector<Peer> add(Peer peer, std::size_t bytes);
  /// The same for an answer that is written whole, which a peer's own budget cannot bound: it
  /// counts only in all.
  std::vector<Peer> addWhole(Peer peer, std::size_t bytes);
  /// The bytes have been sent.
  void remove(Peer peer, std::size_t bytes);
  /// The peer has gone, or is closed, and what waits for it will not be sent.
  void forget(Peer peer);
  std::size_t inAll() const { return inAll_; }

 private:
  /// Closes the peers with the most bytes while all go past their budget.
  std::vector<Peer> closeLargest();

  std::size_t mostEach_;
  std::size_t mostInAll_;
  std::map<Peer, std::size_t> byPeer_;
  std::size_t inAll_ = 0;
};

struct Client;

/// At most so many events within a window for each connection, and for each network address. A
/// peer in the same process has no address, and is limited by its connection only.
class PeerLimit {
 public:
  PeerLimit(int byConnection, int byAddress, double window)
      : byConnection_(byConnection, window), byAddress_(byAddress, window) {}

  /// Counts one more event of the client's, or refuses it with `refusal` when it would go over.
  void take(const Client& client, double now, const std::string& refusal);
  /// Whether one more event of the client's would go over.
  bool isFull(const Client& client, double now);
  void count(const Client& client, double now);

 private:
  RateLimit byConnection_;
  RateLimit byAddress_;
};

/// What players send to others, which is pushed to them or kept for them: each account has a burst
/// and then a steady pace that no real player keeps, and each address as much as a household of
/// `household` such players together, so that only more accounts than it has connections run out.
/// The limit counts messages, however many come in one frame.
class Outreach {
 public:
  explicit Outreach(int household);

  /// Counts one more message of the client's account, or refuses it when it would go over.
  void take(const Client& client, double now);
  /// The same, answering whether it was within the pace.
  bool tryTake(const Client& client, double now);
  /// The same for a message to everybody online, each of which costs the server as much as a
  /// message to each of them: all such messages together have a pace too, which comes first, and
  /// which the addresses that post share.
  void takeForAll(const Client& client, double now);

 private:
  Allowance byAccount_;
  Allowance byAddress_;
  Allowance forAll_;
  Shares sharesForAll_;
};

/// After `free` failures in a row each further try must wait, twice as long as the one before, up
/// to `longest`. Failures are forgotten after a success, or after `quiet` without one, which is
/// well past `longest`: were it the same, the try after the longest wait would begin the count
/// afresh, with its free tries.
class Backoff {
 public:
  Backoff(int free, double first, double longest, double quiet)
      : free_(free), first_(first), longest_(longest), quiet_(quiet) {}

  /// Whether one more try may start now. With `pending` tries under way, which may all fail, only
  /// while the free ones last.
  bool mayTry(const std::string& key, double now, int pending = 0) const;
  void failed(const std::string& key, double now);
  void succeeded(const std::string& key) { failures_.erase(key); }
  /// Forgets the failures of every key that begins with `prefix`.
  void forgetAll(const std::string& prefix);

 private:
  struct Failures {
    double last = 0;
    int count = 0;
  };

  double waitAfter(int count) const;
  void forgetOld(double now);

  int free_;
  double first_;
  double longest_;
  double quiet_;
  std::map<std::string, Failures> failures_;
};

}  // namespace quibbel::server
