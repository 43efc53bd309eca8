/*
 * Keeps the counts and levels behind the server's limits, in memory and by key. The time-based
 * ones have no timers: callers pass `now`, levels are worked out from the time since the last
 * change, and stale entries are dropped during later calls. Asking and spending are mostly
 * separate steps, so that a caller can consult several limits before it charges one. `PeerLimit`
 * and `Outreach` combine the simpler limits for a client, and skip the address part for a client
 * without one.
 */
#include "server/core/limits.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "server/core/clients.h"
#include "server/core/refusal.h"

namespace quibbel::server {
namespace {

/// A player who chats or guesses as fast as one can type, or invites a whole list of friends at
/// once, stays well within these.
constexpr double kBurstByAccount = 40;
// Two a second refill an emptied burst of 40 in 20 seconds.
constexpr double kPaceByAccount = 2;
/// Messages to everybody, from all senders together: more than anyone can read.
constexpr double kBurstForAll = 20;
constexpr double kPaceForAll = 5;
/// A poster counts among those who share that pace for as long after its last try.
constexpr double kPosterKept = 60'000;
constexpr const char* kTooManyMessages = "too many messages";

// The first 12 bytes of an IPv6 address that wraps an IPv4 one; the IPv4 address is the 4 bytes
// after them.
constexpr std::array<unsigned char, 12> kMapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
using Ipv6 = std::array<unsigned char, 16>;

std::optional<Ipv6> ipv6Of(const std::string& text) {
  Ipv6 bytes{};
  if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return std::nullopt;
  return bytes;
}

std::string ipv6Text(const Ipv6& bytes) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
  return text.data();
}

}  // namespace

std::string hostAddress(std::string_view address) {
  std::string text(address);
  const auto bytes = ipv6Of(text);
  // IPv4 text, or anything else that is not IPv6, comes back as it was.
  if (!bytes) return text;
  if (!std::equal(kMapped.begin(), kMapped.end(), bytes->begin())) return ipv6Text(*bytes);
  std::array<char, INET_ADDRSTRLEN> v4{};
  inet_ntop(AF_INET, bytes->data() + kMapped.size(), v4.data(), v4.size());
  return v4.data();
}

std::string addressKey(std::string_view address) {
  // Unwrapping a mapped IPv4 address comes first: clearing its last 8 bytes instead would put all
  // such addresses under one key.
  std::string host = hostAddress(address);
  auto bytes = ipv6Of(host);
  if (!bytes) return host;
  std::fill(bytes->begin() + 8, bytes->end(), 0);
  return ipv6Text(*bytes) + "/64";
}

bool Allowance::hasLeft(const std::string& key, double now, double owing) {
  forgetFull(now);
  const auto found = left_.find(key);
  // With `owing` 20 the level may be as low as -19, and spending then takes it to -20.
  return found == left_.end() || leftAt(found->second, now) >= 1 - owing;
}

// Does not check: the level may fall below zero, and the refill then pays that back before
// anything is left.
void Allowance::spend(const std::string& key, double now) {
  const auto found = left_.find(key);
  const double left = found == left_.end() ? burst_ : leftAt(found->second, now);
  left_[key] = {.events = left - 1, .at = now};
}

double Allowance::leftAt(const Left& left, double now) const {
  // For example, a level of 0 after 3 seconds at 2 a second is 6, but never above the burst.
  return std::min(burst_, left.events + (now - left.at) / 1000 * perSecond_);
}

void Allowance::forgetFull(double now) {
  // Sweeping at most once in the time that an empty allowance takes to fill keeps it cheap.
  if (now - lastSweep_ < burst_ / perSecond_ * 1000) return;
  lastSweep_ = now;
  std::erase_if(left_, [&](const auto& entry) { return leftAt(entry.second, now) >= burst_; });
}

bool Shares::ask(const std::string& key, double now) {
  if (now - lastSweep_ >= 1000) {
    lastSweep_ = now;
    // Dropping those who have gone quiet makes the parts of the others larger.
    std::erase_if(shares_, [&](const auto& entry) { return now - entry.second.asked >= window_; });
  }
  // One who was not asking finds its part whole.
  const auto [found, isNew] = shares_.try_emplace(key);
  Share& share = found->second;
  // The newcomer is already in the map, so `most` counts it among the askers.
  if (isNew) share = {.events = most(), .at = now};
  share.asked = now;
  return leftAt(share, now) >= 1;
}

bool Shares::isWhole(const std::string& key, double now) const {
  const auto found = shares_.find(key);
  return found == shares_.end() || leftAt(found->second, now) >= most();
}

// Expects `ask` to have come first, as that gives a new key its whole part.
void Shares::spend(const std::string& key, double now) {
  Share& share = shares_[key];
  share = {.events = leftAt(share, now) - 1, .at = now, .asked = now};
}

// With a burst of 20, four askers have 5 each; thirty have 1 each, not two thirds, or none could
// ever post.
double Shares::most() const { return std::max(1.0, burst_ / askers()); }

double Shares::askers() const {
  return static_cast<double>(std::max<std::size_t>(1, shares_.size()));
}

double Shares::leftAt(const Share& share, double now) const {
  return std::min(most(), share.events + (now - share.at) / 1000 * perSecond_ / askers());
}

// Only an admitted connection is counted, so `release` must not follow a refusal.
bool Census::admit(const std::string& address) {
  if (total_ >= most_ || isFullAt(address)) return false;
  ++total_;
  if (!address.empty()) ++byAddress_[address];
  return true;
}

bool Census::isFullAt(const std::string& address) const {
  const auto found = byAddress_.find(address);
  return !address.empty() && found != byAddress_.end() && found->second >= mostByAddress_;
}

std::string Census::fullerThan(const std::string& address) const {
  if (address.empty() || isFullAt(address) || byAddress_.empty()) return {};
  const auto fullest = std::ranges::max_element(
      byAddress_, [](const auto& one, const auto& other) { return one.second < other.second; });
  const auto found = byAddress_.find(address);
  const int held = found == byAddress_.end() ? 0 : found->second;
  // With 5 against 3, giving way leaves 4 each. With 4 against 3 it would only swap the counts,
  // and the two could displace each other without end.
  return fullest->second >= held + 2 ? fullest->first : std::string();
}

void Census::release(const std::string& address) {
  --total_;
  const auto found = byAddress_.find(address);
  if (found != byAddress_.end() && --found->second == 0) byAddress_.erase(found);
}

std::vector<Backlogs::Peer> Backlogs::add(Peer peer, std::size_t bytes) {
  std::size_t& waiting = byPeer_[peer];
  waiting += bytes;
  inAll_ += bytes;
  if (waiting > mostEach_) {
    // The total was within its budget before these bytes, so dropping this peer brings it back
    // there.
    forget(peer);
    return {peer};
  }
  return closeLargest();
}

std::vector<Backlogs::Peer> Backlogs::addWhole(Peer peer, std::size_t bytes) {
  byPeer_[peer] += bytes;
  inAll_ += bytes;
  return closeLargest();
}

std::vector<Backlogs::Peer> Backlogs::closeLargest() {
  std::vector<Peer> closed;
  // `inAll_` is the sum over `byPeer_`, so there is a peer to close while it is over. With a
  // budget of 100 and 50, 40 and 30 waiting, closing the first leaves 70.
  while (inAll_ > mostInAll_) {
    const auto largest = std::ranges::max_element(
        byPeer_, [](const auto& one, const auto& other) { return one.second < other.second; });
    closed.push_back(largest->first);
    forget(largest->first);
  }
  return closed;
}

void Backlogs::remove(Peer peer, std::size_t bytes) {
  const auto found = byPeer_.find(peer);
  if (found == byPeer_.end()) return;
  // Never takes off more than is counted, as these unsigned numbers would wrap around.
  const std::size_t sent = std::min(bytes, found->second);
  found->second -= sent;
  inAll_ -= sent;
}

void Backlogs::forget(Peer peer) {
  const auto found = byPeer_.find(peer);
  if (found == byPeer_.end()) return;
  inAll_ -= found->second;
  byPeer_.erase(found);
}

bool RateLimit::isFull(const std::string& key, double now, int pending) {
  // A window begins with the key's first event and later ones do not move it. Only this sweep ends
  // it, so ask here before `count`.
  std::erase_if(counts_, [&](const auto& entry) { return now - entry.second.since >= window_; });
  const auto found = counts_.find(key);
  return (found == counts_.end() ? 0 : found->second.events) + pending >= most_;
}

void RateLimit::count(const std::string& key, double now) {
  ++counts_.try_emplace(key, Count{.since = now}).first->second.events;
}

void PeerLimit::take(const Client& client, double now, const std::string& refusal) {
  // Both limits are asked before either counts, so a refused event uses up nothing.
  if (isFull(client, now)) throw Refusal(refusal);
  count(client, now);
}

bool PeerLimit::isFull(const Client& client, double now) {
  return byConnection_.isFull(std::to_string(client.id), now) ||
         (!client.address.empty() && byAddress_.isFull(client.address, now));
}

void PeerLimit::count(const Client& client, double now) {
  byConnection_.count(std::to_string(client.id), now);
  if (!client.address.empty()) byAddress_.count(client.address, now);
}

Outreach::Outreach(int household)
    : byAccount_(kBurstByAccount, kPaceByAccount),
      byAddress_(kBurstByAccount * household, kPaceByAccount * household),
      forAll_(kBurstForAll, kPaceForAll),
      sharesForAll_(kBurstForAll, kPaceForAll, kPosterKept) {}

void Outreach::take(const Client& client, double now) {
  if (!tryTake(client, now)) throw Refusal(kTooManyMessages);
}

bool Outreach::tryTake(const Client& client, double now) {
  const bool hasAddress = !client.address.empty();
  // Likewise, a message refused for its address costs the account nothing.
  if (!byAccount_.hasLeft(client.uid, now) ||
      (hasAddress && !byAddress_.hasLeft(client.address, now))) {
    return false;
  }
  byAccount_.spend(client.uid, now);
  if (hasAddress) byAddress_.spend(client.address, now);
  return true;
}

void Outreach::takeForAll(const Client& client, double now) {
  // One key, as the pace is the whole server's; but each address has its part of it. A try spends
  // the part whether the pace has room or not, so that trying more often gains nothing, and what
  // those who try much leave waits for those who post seldom. One whose part is whole is heard
  // even then, and the pace owes it, which all later posts pay back.
  const std::string& poster = client.address.empty() ? client.uid : client.address;
  if (!sharesForAll_.ask(poster, now)) throw Refusal(kTooManyMessages);
  // Must be read before `spend`, after which the part is no longer whole.
  const bool postsSeldom = sharesForAll_.isWhole(poster, now);
  sharesForAll_.spend(poster, now);
  if (!forAll_.hasLeft({}, now, postsSeldom ? kBurstForAll : 0)) throw Refusal(kTooManyMessages);
  // Comes before the shared pace is charged, so a sender over its own limit takes nothing from the
  // others' pace.
  take(client, now);
  forAll_.spend({}, now);
}

bool Backoff::mayTry(const std::string& key, double now, int pending) const {
  const auto found = failures_.find(key);
  const int count = found == failures_.end() ? 0 : found->second.count;
  // With 5 free tries and 3 failures, one pending try still allows another, but two do not.
  if (pending > 0 && count + pending >= free_) return false;
  return found == failures_.end() || now - found->second.last >= waitAfter(count);
}

void Backoff::failed(const std::string& key, double now) {
  // Old failures go first, so that this one starts a new count after a long quiet.
  forgetOld(now);
  Failures& failures = failures_[key];
  failures.last = now;
  ++failures.count;
}

void Backoff::forgetAll(const std::string& prefix) {
  std::erase_if(failures_, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

double Backoff::waitAfter(int count) const {
  if (count < free_) return 0;
  // With `first_` 1000 and 5 free tries, the fifth failure brings a wait of 1000 and the eighth
  // 8000. Capping the exponent keeps the power finite before `longest_` bounds it.
  return std::min(longest_, first_ * std::exp2(std::min(count - free_, 30)));
}

void Backoff::forgetOld(double now) {
  std::erase_if(failures_, [&](const auto& entry) { return now - entry.second.last >= quiet_; });
}

}  // namespace quibbel::server
