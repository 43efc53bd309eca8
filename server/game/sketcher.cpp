/*
 * Draws a sketch as a hand would, by turning instructions into a growing list of draw events. An
 * instruction without numbers goes to choose, which switches the tool or colour or fills the
 * paper; one with points goes to drawShape. Shapes become paths in grid cells, which stroke cuts
 * into short steps and mark converts to canvas units. The chosen tool stays in force for later
 * instructions, and its width decides how densely fill covers an area.
 */
#include "server/game/sketcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace quibbel::server {
namespace {

using Point = std::complex<double>;
using Path = std::vector<Point>;

/// Sketches lie on a grid of 100 by 100 cells around the middle of the canvas.
constexpr double kCell = 8;
constexpr Point kMiddle(50, 50);
/// The cells between two events: lines are drawn with care, and colouring in is quick.
constexpr double kLineStride = 5;
constexpr double kScribbleStride = 16;

// The width is in canvas units, while paths are in cells: the pencil's 40 is 5 cells.
struct Tool {
  std::string_view name;
  const char* id;
  double width;
};

constexpr std::array<Tool, 4> kTools = {
    {{"pen", "D1", 20}, {"pencil", "D2", 40}, {"marker", "D5", 100}, {"brush", "D3", 200}}};

constexpr std::array<const char*, 3> kPacks = {"DC", "DD", "DE"};
// The order carries meaning: each six names belong to one pack, and the place within the six is
// the colour's number. Black, at index 5, becomes DC with 6, and green, at index 6, becomes DD
// with 1.
constexpr std::array<std::string_view, 18> kColours = {
    "white", "red",    "sky",    "lime",    "yellow",     "black",  //
    "green", "orange", "amber",  "purple",  "chartreuse", "blue",   //
    "peach", "cyan",   "indigo", "magenta", "pink",       "navy"};

Path ellipse(Point centre, Point radii) {
  // Larger ellipses get more corners, within limits: radii of 10 by 10 give 14.1 * 1.2, so 16.
  const int corners = std::clamp(static_cast<int>(std::abs(radii) * 1.2), 10, 36);
  Path path;
  // The last round comes back to the starting angle and so closes the ellipse. Should rounding
  // leave the two ends slightly apart, fill adds the missing point.
  for (int i = 0; i <= corners; ++i) {
    const Point unit = std::polar(1.0, 2 * std::numbers::pi * i / corners);
    path.push_back(centre + Point(unit.real() * radii.real(), unit.imag() * radii.imag()));
  }
  return path;
}

Path rectangle(Point from, Point to) {
  return {from, {to.real(), from.imag()}, to, {from.real(), to.imag()}, from};
}

/// A Catmull-Rom spline through the points.
Path smooth(const Path& points) {
  // The first and last points stand in for neighbours beyond the ends, so the curve reaches both.
  const auto at = [&](int i) { return points[std::clamp<int>(i, 0, std::ssize(points) - 1)]; };
  Path path{points.front()};
  for (int i = 0; i + 1 < std::ssize(points); ++i) {
    const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    // About one step for every 4 cells, so 20 cells take 5. The minimum of 2 also keeps the
    // division below valid when two points coincide.
    const int steps = std::max(2, static_cast<int>(std::abs(c - b) / 4));
    for (int step = 1; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      const Point bend = 2.0 * a - 5.0 * b + 4.0 * c - d + t * (3.0 * (b - c) + d - a);
      // At t = 1 this comes to exactly c, so the curve passes through every given point and the
      // next piece joins on.
      path.push_back(b + 0.5 * t * (c - a + t * bend));
    }
  }
  return path;
}

/// Where a level line crosses a closed outline, from left to right.
std::vector<double> crossings(const Path& outline, double y) {
  std::vector<double> found;
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const Point from = outline[i - 1], to = outline[i];
    // An edge counts only if its ends lie on different sides, with the line itself belonging to
    // one side. A corner that the outline passes through on the line is thus counted once, level
    // edges are skipped, and the division below is never by zero. A closed outline therefore gives
    // an even number of crossings.
    if ((from.imag() <= y) == (to.imag() <= y)) continue;
    found.push_back(std::lerp(from.real(), to.real(), (y - from.imag()) / (to - from).imag()));
  }
  std::ranges::sort(found);
  return found;
}

/// Back-and-forth strokes that cover the inside of an outline.
std::vector<Path> scribbles(const Path& outline, double spacing) {
  const auto [top, bottom] = std::ranges::minmax(outline, {}, [](Point p) { return p.imag(); });
  std::vector<Path> paths;
  std::size_t earlierSpans = 0;
  bool leftwards = false;
  // The spacing must be above zero or this would not end. An outline no taller than the spacing
  // gets no rows, just its border.
  for (double y = top.imag() + spacing; y < bottom.imag(); y += spacing, leftwards = !leftwards) {
    const std::vector<double> xs = crossings(outline, y);
    const std::size_t spans = xs.size() / 2;
    // While the number of spans stays the same, each row continues the paths of the row above.
    // When it changes, as where the two arms of a U meet, new paths begin for all spans.
    if (spans != earlierSpans) paths.resize(paths.size() + spans);
    earlierSpans = spans;
    for (std::size_t i = 0; i < spans; ++i) {
      Path& path = paths[paths.size() - spans + i];
      // Every other row runs backwards, so a path goes on from the side where its last row ended.
      path.emplace_back(xs[2 * i + (leftwards ? 1 : 0)], y);
      path.emplace_back(xs[2 * i + (leftwards ? 0 : 1)], y);
    }
  }
  return paths;
}

}  // namespace

void Sketcher::follow(const std::string& instruction, const std::vector<double>& numbers) {
  Path points;
  for (std::size_t i = 1; i < numbers.size(); i += 2) {
    points.emplace_back(numbers[i - 1], numbers[i]);
  }
  // Numbers are x and y in turn, so an odd count is refused before anything is drawn.
  const bool understood = numbers.size() % 2 == 0 &&
                          (points.empty() ? choose(instruction) : drawShape(instruction, points));
  if (!understood) throw std::invalid_argument("a sketch has a wrong \"" + instruction + "\"");
}

bool Sketcher::choose(const std::string& name) {
  if (name == "paper") {
    fillPaper();
  } else if (const auto* tool = std::ranges::find(kTools, name, &Tool::name);
             tool != kTools.end()) {
    toolId_ = tool->id;
    width_ = tool->width / kCell;
    events_.push_back(Json::object({{"bh", toolId_}}));
  } else if (const auto* colour = std::ranges::find(kColours, name); colour != kColours.end()) {
    const auto index = colour - kColours.begin();
    events_.push_back(Json::object({{"bh", kPacks.at(index / 6)}, {"c", index % 6 + 1}}));
  } else {
    return false;
  }
  return true;
}

bool Sketcher::drawShape(const std::string& shape, const Path& points) {
  // A ring or blob takes a centre and its two radii, a box two opposite corners.
  const bool pair = points.size() == 2;
  if (shape == "dots") {
    for (const Point point : points) stroke({point}, kLineStride);
  } else if (shape == "dashes" && points.size() % 2 == 0) {
    for (std::size_t i = 1; i < points.size(); i += 2)
      stroke({points[i - 1], points[i]}, kLineStride);
  } else if (shape == "line" || shape == "curve") {
    stroke(shape == "line" ? points : smooth(points), kLineStride);
  } else if (shape == "patch" || shape == "lump") {
    fill(shape == "patch" ? points : smooth(points));
  } else if (shape == "ring" && pair) {
    stroke(ellipse(points[0], points[1]), kLineStride);
  } else if (shape == "blob" && pair) {
    fill(ellipse(points[0], points[1]));
  } else if (shape == "box" && pair) {
    fill(rectangle(points[0], points[1]));
  } else {
    return false;
  }
  return true;
}

void Sketcher::fillPaper() {
  events_.push_back(Json::object({{"bh", "D9"}}));
  events_.push_back(Json::object({{"b", true}}));
  // Goes back to the tool in use, as later strokes would otherwise be made with D9.
  events_.push_back(Json::object({{"bh", toolId_}}));
}

void Sketcher::fill(Path outline) {
  // The crossings come out in pairs only for a closed outline.
  if (outline.back() != outline.front()) outline.push_back(outline.front());
  stroke(outline, kLineStride);
  // Rows lie closer than the tool is wide, so they overlap: 4.25 cells apart for the pencil's 5.
  for (const Path& path : scribbles(outline, 0.85 * width_)) stroke(path, kScribbleStride);
}

// The path needs at least one point. A single one gives a begin and an end at the same place,
// which makes a dot.
void Sketcher::stroke(const Path& path, double stride) {
  mark("b", path.front());
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Point leg = path[i] - path[i - 1];
    // A leg of 12 cells at a stride of 5 takes 3 steps of 4. A leg without length takes none, so
    // nothing is divided by zero.
    const int steps = static_cast<int>(std::ceil(std::abs(leg) / stride));
    for (int step = 1; step <= steps; ++step) mark("m", path[i - 1] + leg * (1.0 * step / steps));
  }
  mark("e", path.back());
}

void Sketcher::mark(const char* phase, Point at) {
  // The middle of the grid becomes 0, 0 and the corner 100, 0 becomes 400, -400.
  const Point place = (at - kMiddle) * kCell;
  events_.push_back(Json::object(
      {{phase, true}, {"x", std::lround(place.real())}, {"y", std::lround(place.imag())}}));
}

}  // namespace quibbel::server
