// What the benchmark measures. Each area has a file with one function, which is listed in main.cpp.
#pragma once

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

Figures canvasFigures();
Figures paintingFigures();

}  // namespace quibbel::bench
