/*
 * Starts timers through the owner's `every`, turning seconds into milliseconds. Endless timers are
 * recorded under an id and a group, and every way of cancelling by id or group goes through
 * `stopIf` over that record. Timers with a count are reached only through the `Timer` handed back.
 */
#include "net/scheduler.h"

#include <algorithm>

namespace quibbel::net {

// The owner counts in milliseconds: 0.5 seconds becomes 500.
Timer Scheduler::scheduleGlobal(Callback listener, double seconds, int iterations) {
  return every(seconds * 1000, std::move(listener), iterations);
}

Timer Scheduler::performWithDelay(Callback listener, double seconds) {
  return scheduleGlobal(std::move(listener), seconds, 1);
}

std::string Scheduler::scheduleGlobal(Callback listener, double seconds, const std::string& group) {
  std::string id = getNewID();
  runningProcess_[id] = {group, scheduleGlobal(std::move(listener), seconds, Runtime::kEndless)};
  return id;
}

void Scheduler::unscheduleGlobal(const std::string& id, const std::string& group) {
  // Both must match: an id given without its group finds only a single, whose group is empty.
  stopIf([&](const auto& each, const auto& record) { return each == id && record.group == group; });
}

int Scheduler::getGroupCount(const std::string& group) const {
  const auto count = std::ranges::count_if(
      runningProcess_, [&](const auto& entry) { return entry.second.group == group; });
  // Never 0, so callers must test for -1.
  return count == 0 ? -1 : static_cast<int>(count);
}

void Scheduler::killGroup(const std::string& group) {
  stopIf([&](const auto& /*id*/, const auto& record) { return record.group == group; });
}

void Scheduler::stopAllGroup() {
  // Singles have an empty group and run on.
  stopIf([](const auto& /*id*/, const auto& record) { return !record.group.empty(); });
}

void Scheduler::stopAllTimers() {
  stopIf([](const auto& /*id*/, const auto& /*record*/) { return true; });
}

void Scheduler::stopIf(const std::function<bool(const std::string& id, const Record&)>& matches) {
  std::erase_if(runningProcess_, [&](const auto& entry) {
    if (!matches(entry.first, entry.second)) return false;
    entry.second.timer.cancel();
    return true;
  });
}

}  // namespace quibbel::net
