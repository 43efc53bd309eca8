#include "server/core/work_queue.h"

#include "server/core/clients.h"

namespace quibbel::server {
namespace {

/// A client sends one login or sign-up at a time; a household or a classroom behind one router
/// sends a few.
constexpr int kMostByConnection = 2;
constexpr int kMostByAddress = 8;
/// Past this many waiting in all, the next would wait seconds: better to say so at once, but only
/// to an address that has some waiting. One with none waits for a turn of each of the others.
constexpr int kMostWaiting = 64;

int countOf(const std::map<std::string, int>& counts, const std::string& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

void take(std::map<std::string, int>& counts, const std::string& key) {
  const auto found = counts.find(key);
  if (found != counts.end() && --found->second <= 0) counts.erase(found);
}

}  // namespace

Sender Sender::of(const Client& client) { return {std::to_string(client.id), client.address}; }

bool WorkQueue::isFull(const Sender& sender) const {
  return (waitingInAll_ >= kMostWaiting && waiting_.contains(turnOf(sender))) ||
         countOf(byConnection_, sender.connection) >= kMostByConnection ||
         (!sender.address.empty() && countOf(byAddress_, sender.address) >= kMostByAddress);
}

void WorkQueue::post(const Sender& sender, std::function<void()> work, std::function<void()> done) {
  if (!worker_) {
    work();
    return done();
  }
  ++byConnection_[sender.connection];
  if (!sender.address.empty()) ++byAddress_[sender.address];
  const std::string turn = turnOf(sender);
  std::deque<Job>& waiting = waiting_[turn];
  if (waiting.empty()) turns_.push_back(turn);
  waiting.push_back({sender, std::move(work), std::move(done)});
  ++waitingInAll_;
  start();
}

void WorkQueue::forget(const std::string& connection) {
  for (auto& [turn, waiting] : waiting_) {
    std::erase_if(waiting, [&](const Job& job) {
      if (job.sender.connection != connection) return false;
      take(byConnection_, connection);
      take(byAddress_, job.sender.address);
      --waitingInAll_;
      return true;
    });
  }
  std::erase_if(turns_, [&](const std::string& turn) { return waiting_[turn].empty(); });
  std::erase_if(waiting_, [](const auto& entry) { return entry.second.empty(); });
}

std::string WorkQueue::turnOf(const Sender& sender) {
  return sender.address.empty() ? "#" + sender.connection : sender.address;
}

/// Each turn gives one piece, then goes to the back of the line if it has more.
void WorkQueue::start() {
  while (running_ < atOnce_ && !turns_.empty()) {
    const std::string turn = turns_.front();
    turns_.pop_front();
    std::deque<Job>& waiting = waiting_[turn];
    Job job = std::move(waiting.front());
    waiting.pop_front();
    --waitingInAll_;
    if (waiting.empty()) {
      waiting_.erase(turn);
    } else {
      turns_.push_back(turn);
    }
    ++running_;
    worker_(std::move(job.work), [this, sender = job.sender, done = std::move(job.done)] {
      finish(sender);
      done();
    });
  }
}

void WorkQueue::finish(const Sender& sender) {
  --running_;
  take(byConnection_, sender.connection);
  take(byAddress_, sender.address);
  start();
}

}  // namespace quibbel::server
