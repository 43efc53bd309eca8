// What the benchmark measures. Each area has a file with one function, which is listed in main.cpp.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace quibbel::bench {

/// A measured value, which must not be above its limit.
struct Figure {
  std::string name;
  double value = 0;
  double limit = 0;
  std::string unit;
};

using Figures = std::vector<Figure>;

/// The milliseconds of the fastest of `runs` runs, which is the least disturbed by other programs.
double fastestOf(int runs, const Callback& work);
/// How many times as long the work takes as the reference, in the middle one of `runs` turns. In
/// each turn the two run one right after the other, so that a busy spell, or a change in the speed
/// that the machine lends this program, slows both. The fastest of each, which could come from
/// turns at different speeds, would miss by half whenever the machine sped up just before the
/// reference's last run.
Figure compare(const std::string& name, double limit, int runs, const Callback& work,
               const Callback& reference);
/// The milliseconds that a process has spent on a core; by default, the calling thread.
double processorTime(pid_t process = 0);
double processorTimeOf(const Callback& work);
/// A size from the kernel's status of a process: "VmRSS" is resident now, "VmHWM" was at the most.
double megabytesOf(pid_t process, const std::string& field);

Figures canvasFigures();
Figures chatFigures();
Figures launchFigures();
Figures memoryFigures();
Figures paintingFigures();
Figures reconnectionFigures();
Figures screenFigures();

}  // namespace quibbel::bench
