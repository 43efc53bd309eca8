// The connection's timers: counted in seconds, and cancelled singly, by group or all at once.
#pragma once

#include <map>
#include <string>

#include "engine/time/owner.h"

namespace quibbel::net {

class Scheduler : private Owner {
 public:
  using Owner::Owner;

  /// Timers with a count of calls end by themselves, and are not recorded.
  Timer scheduleGlobal(Callback listener, double seconds, int iterations);
  Timer performWithDelay(Callback listener, double seconds);
  static void unscheduleGlobal(const Timer& timer) { timer.cancel(); }

  /// Starts an endless timer and answers its id, under which it is recorded in the group or,
  /// without one, among the singles.
  std::string scheduleGlobal(Callback listener, double seconds, const std::string& group = {});
  void unscheduleGlobal(const std::string& id, const std::string& group = {});

  /// -1 when there is no such group. A group ends with its last timer.
  int getGroupCount(const std::string& group) const;
  void killGroup(const std::string& group);
  void stopAllGroup();
  void stopAllTimers();
  std::string getNewID() { return std::to_string(counter_++); }

 private:
  struct Record {
    std::string group;
    Timer timer;
  };

  void stopIf(const std::function<bool(const std::string& id, const Record&)>& matches);

  std::map<std::string, Record> runningProcess_;
  int counter_ = 0;
};

}  // namespace quibbel::net
