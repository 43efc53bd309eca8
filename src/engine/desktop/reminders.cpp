/*
 * Keeps one timer per title, set for the next time the local clock reads the given hour and
 * minute; when it fires, notify-send is started.
 */
#include "engine/desktop/reminders.h"

#include <ctime>

namespace quibbel {
namespace {

double secondsUntil(int hour, int minute, double epochSeconds) {
  const auto now = static_cast<std::time_t>(epochSeconds);
  const auto onDay = [&](int daysAhead) {
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_mday += daysAhead;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = 0;
    // With -1, mktime works out daylight saving for that day itself.
    local.tm_isdst = -1;
    return std::mktime(&local);
  };
  // Only a later moment counts: at 09:00:00, a request for 09:00 waits until tomorrow.
  return static_cast<double>(onDay(0) > now ? onDay(0) : onDay(1)) - epochSeconds;
}

}  // namespace

void Reminders::scheduleNotification(const std::string& title, const std::string& body, int hour,
                                     int minute) {
  Timer& timer = timersByTitle_[title];
  timer.cancel();
  timer = after(1000 * secondsUntil(hour, minute, runtime_.epochSeconds()), [this, title, body] {
    start_({"notify-send", "--app-name=Quibbel", "--icon=quibbel", "--", title, body});
  });
}

}  // namespace quibbel
