/*
 * Times pieces of work, by a clock or by the processor time they use, and reads a process's time
 * and memory from the kernel. The comparison runs work and reference in turn, each timed as the
 * difference of two readings of the calling thread's clock, so work on other threads is not
 * counted. No state is kept between calls.
 */
#include "tools/bench/figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/time/clock.h"

namespace quibbel::bench {

double fastestOf(int runs, const Callback& work) {
  const SystemClock clock;
  double fastest = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) {
    const double start = clock.milliseconds();
    work();
    fastest = std::min(fastest, clock.milliseconds() - start);
  }
  return fastest;
}

double processorTimeOf(const Callback& work) {
  const double before = processorTime();
  work();
  return processorTime() - before;
}

Figure compare(const std::string& name, double limit, int runs, const Callback& work,
               const Callback& reference) {
  struct Turn {
    double ours = 0;
    double theirs = 0;
    double ratio() const { return ours / theirs; }
  };
  std::vector<Turn> turns;
  for (int run = 0; run < runs; ++run) {
    const double ours = processorTimeOf(work);
    turns.push_back({ours, processorTimeOf(reference)});
  }
  // Of an even number, the upper of the two in the middle.
  const auto middle = turns.begin() + std::ssize(turns) / 2;
  // There must be at least one run, since middle is dereferenced. Of 60 turns this finds the 31st
  // smallest ratio, and both printed times come from that same turn.
  std::ranges::nth_element(turns, middle, {}, &Turn::ratio);
  return {fmt::format("{}: {:.2f} ms against {:.2f} ms", name, middle->ours, middle->theirs),
          middle->ratio(), limit, "times"};
}

double processorTime(pid_t process) {
  // For process 0 the lookup is skipped and the thread's clock stays; another id replaces it with
  // the clock of that whole process.
  clockid_t clock = CLOCK_THREAD_CPUTIME_ID;
  timespec time{};
  if ((process != 0 && clock_getcpuclockid(process, &clock) != 0) ||
      clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("the measured program has ended");
  }
  return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

double megabytesOf(pid_t process, const std::string& field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The colon keeps a longer name with the same beginning from matching. The kernel's kB are
    // 1024 bytes, so 100000 kB become 102.4 MB.
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) * 1024 / 1e6;
  }
  throw std::runtime_error("the measured program has ended");
}

}  // namespace quibbel::bench
