// Turns the instructions of a sketch into the draw events of a hand that follows them.
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace quibbel::server {

class Sketcher {
 public:
  /// Throws for an instruction that is unknown or has the wrong count of numbers.
  void follow(const std::string& instruction, const std::vector<double>& numbers);
  const std::vector<Json>& events() const { return events_; }

 private:
  using Point = std::complex<double>;
  using Path = std::vector<Point>;

  bool choose(const std::string& name);
  bool drawShape(const std::string& shape, const Path& points);
  void fillPaper();
  void fill(Path outline);
  void stroke(const Path& path, double stride);
  void mark(const char* phase, Point at);

  std::vector<Json> events_;
  /// A turn begins with the pencil.
  std::string toolId_ = "D2";
  double width_ = 5;
};

}  // namespace quibbel::server
