// Limits on what one peer may ask for in a while, on the runtime's clock in milliseconds.
#pragma once

#include <map>
#include <string>

namespace quibbel::server {

/// At most `most` events for each key within any `window`.
class RateLimit {
 public:
  RateLimit(int most, double window) : most_(most), window_(window) {}

  /// Whether one more event would go over the limit.
  bool isFull(const std::string& key, double now);
  void count(const std::string& key, double now);
  /// Takes back one event that was counted before it was known to count.
  void uncount(const std::string& key);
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

struct Client;

/// At most so many events within a window for each connection, and for each network address. A
/// peer in the same process has no address, and is limited by its connection only.
class PeerLimit {
 public:
  PeerLimit(int byConnection, int byAddress, double window)
      : byConnection_(byConnection, window), byAddress_(byAddress, window) {}

  /// Counts one more event of the client's, or refuses it with `refusal` when it would go over.
  void take(const Client& client, double now, const std::string& refusal);

 private:
  RateLimit byConnection_;
  RateLimit byAddress_;
};

/// After `free` failures in a row each further try must wait, twice as long as the one before, up
/// to `longest`. Failures are forgotten after a success, or after `quiet` without one, which is
/// well past `longest`: were it the same, the try after the longest wait would begin the count
/// afresh, with its free tries.
class Backoff {
 public:
  Backoff(int free, double first, double longest, double quiet)
      : free_(free), first_(first), longest_(longest), quiet_(quiet) {}

  bool mayTry(const std::string& key, double now) const;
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
