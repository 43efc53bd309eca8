// The slow work of all peers, such as stretching passwords. It goes to the worker a few pieces at a
// time, by turns between network addresses, so that whoever sends much waits mostly for his own.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "server/options.h"

namespace quibbel::server {

struct Client;

/// Who a piece of work is for. A peer in the same process has no address, and takes turns as its
/// connection.
struct Sender {
  std::string connection;
  std::string address;

  static Sender of(const Client& client);
};

class WorkQueue {
 public:
  /// `atOnce` is how many pieces the worker does at a time.
  WorkQueue(Worker worker, int atOnce) : worker_(std::move(worker)), atOnce_(atOnce) {}

  /// Whether the sender has as much queued or under way as it may have, or the queue as much
  /// waiting as it takes from all while the sender's address has some of it.
  bool isFull(const Sender& sender) const;
  /// Does `work` on the worker, or in place without one, and then `done` on the serving thread.
  void post(const Sender& sender, std::function<void()> work, std::function<void()> done);
  /// Drops what waits for a connection that has gone, as nobody would hear of it.
  void forget(const std::string& connection);

 private:
  struct Job {
    Sender sender;
    std::function<void()> work;
    std::function<void()> done;
  };

  static std::string turnOf(const Sender& sender);
  void start();
  void finish(const Sender& sender);

  Worker worker_;
  int atOnce_;
  int running_ = 0;
  /// What waits, by turn, and the turns in the order that they come.
  std::map<std::string, std::deque<Job>> waiting_;
  std::deque<std::string> turns_;
  int waitingInAll_ = 0;
  /// Queued or under way.
  std::map<std::string, int> byConnection_;
  std::map<std::string, int> byAddress_;
};

}  // namespace quibbel::server
