#include "server/core/limits.h"

#include <algorithm>
#include <cmath>

#include "server/core/clients.h"
#include "server/core/refusal.h"

namespace quibbel::server {

bool RateLimit::isFull(const std::string& key, double now) {
  std::erase_if(counts_, [&](const auto& entry) { return now - entry.second.since >= window_; });
  const auto found = counts_.find(key);
  return found != counts_.end() && found->second.events >= most_;
}

void RateLimit::count(const std::string& key, double now) {
  ++counts_.try_emplace(key, Count{.since = now}).first->second.events;
}

void RateLimit::uncount(const std::string& key) {
  const auto found = counts_.find(key);
  if (found != counts_.end() && --found->second.events <= 0) counts_.erase(found);
}

void PeerLimit::take(const Client& client, double now, const std::string& refusal) {
  const std::string connection = std::to_string(client.id);
  const bool hasAddress = !client.address.empty();
  if (byConnection_.isFull(connection, now) ||
      (hasAddress && byAddress_.isFull(client.address, now))) {
    throw Refusal(refusal);
  }
  byConnection_.count(connection, now);
  if (hasAddress) byAddress_.count(client.address, now);
}

bool Backoff::mayTry(const std::string& key, double now) const {
  const auto found = failures_.find(key);
  return found == failures_.end() || now - found->second.last >= waitAfter(found->second.count);
}

void Backoff::failed(const std::string& key, double now) {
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
  return std::min(longest_, first_ * std::exp2(std::min(count - free_, 30)));
}

void Backoff::forgetOld(double now) {
  std::erase_if(failures_, [&](const auto& entry) { return now - entry.second.last >= quiet_; });
}

}  // namespace quibbel::server
