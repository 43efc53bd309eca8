/*
 * Runs two timers in turn: `handle` starts the one that delays the answer, and `answer` starts the
 * one that watches for silence. Other traffic moves the deadline without touching the watch timer,
 * which compares the clock with it on firing. Intervals are in seconds, the clock and the deadline
 * in milliseconds.
 */
#include "net/heartbeat.h"

#include <cmath>
#include <utility>

namespace quibbel::net {
namespace {

/// How many milliseconds late the server may be.
constexpr double kGapThreshold = 1000;

// The time-out, in intervals, where the server names none.
constexpr double kSystemTimeoutFactor = 3;
constexpr double kUserTimeoutFactor = 5;

}  // namespace

Heartbeat::Heartbeat(ProtocolConfig& protocol, Sender sender)
    : protocol_(protocol), sender_(std::move(sender)), scheduler_(protocol.runtime) {}

void Heartbeat::handle() {
  if (!std::exchange(onConnectCalled_, true)) upadateHeartbeatVars();
  // While an answer is pending, a further heartbeat does not start a second one.
  if (heartbeatInterval_ <= 0 || heartbeatId_) return;
  heartbeatTimeoutId_.cancel();
  heartbeatId_ = scheduler_.performWithDelay([this] { answer(); }, heartbeatInterval_);
}

void Heartbeat::updateTimeout() {
  nextHeartbeatTimeout_ = protocol_.runtime.now() + heartbeatTimeout_ * 1000;
}

void Heartbeat::disconnect() {
  heartbeatId_.cancel();
  heartbeatTimeoutId_.cancel();
}

void Heartbeat::upadateHeartbeatVars() {
  const auto readFrom = [this](const Json& section, double timeoutFactor) {
    if (!section["heartbeat"]) return;
    heartbeatInterval_ = section["heartbeat"].asDouble();
    heartbeatTimeout_ = section["timeout"].asDouble(timeoutFactor * heartbeatInterval_);
  };
  const Json& reply = protocol_.dictionary.getData();
  // `user` is read last and so overrides `sys`: a heartbeat of 10 without a time-out gives 30 from
  // `sys` but 50 from `user`.
  readFrom(reply["sys"], kSystemTimeoutFactor);
  readFrom(reply["user"], kUserTimeoutFactor);
}

void Heartbeat::answer() {
  sender_(Package::encode(Package::TYPE_HEARTBEAT));
  updateTimeout();
  checkTimeoutAfter(heartbeatTimeout_);
}

void Heartbeat::checkTimeoutAfter(double seconds) {
  heartbeatTimeoutId_ = scheduler_.performWithDelay([this] { checkTimeout(); }, seconds);
}

void Heartbeat::checkTimeout() {
  const double remaining = std::round(nextHeartbeatTimeout_ - protocol_.runtime.now());
  // Answered at 3 s with a time-out of 9, the first check comes at 12 s. If a package came at 5 s,
  // the deadline is 14 s, so 2000 ms remain and the next check waits 3 s; at 15 s -1000 remain,
  // and the error is raised.
  if (remaining > -kGapThreshold) {
    return checkTimeoutAfter((std::abs(remaining) + kGapThreshold) / 1000);
  }
  disconnect();
  protocol_.emitter.emit(ON::PRIVATE_ERROR, "Time out error");
}

}  // namespace quibbel::net
