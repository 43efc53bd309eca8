#include "engine/paint/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace quibbel {
namespace {

constexpr cairo_user_data_key_t kOpaqueAreaKey{};
constexpr cairo_user_data_key_t kRowShapesKey{};
// A shorter run of one colour is quicker copied or mixed than filled on its own.
constexpr int kShortestPlainRun = 16;
// The rows of a picture that are asked for before they are read, and the pixels in a cache line.
constexpr int kRowsAhead = 2;
constexpr int kPixelsInLine = 16;

/// Some neighbouring pixels of a row.
struct Run {
  int left = 0;
  int right = 0;

  int length() const { return std::max(right - left, 0); }
  Run within(Run other) const { return {std::max(left, other.left), std::min(right, other.right)}; }
  Run movedBy(int offset) const { return {left + offset, right + offset}; }
};

Run opaqueMiddleOf(std::span<const std::uint32_t> row) {
  const int width = static_cast<int>(row.size());
  Run run{width / 2, width / 2};
  while (run.left > 0 && row[run.left - 1] >= kOpaque) --run.left;
  while (run.right < width && row[run.right] >= kOpaque) ++run.right;
  return run;
}

// Grows from the middle row, each time towards the neighbour that narrows it less.
Rect findOpaqueArea(const Pixels& picture) {
  const int height = static_cast<int>(sizeOf(picture).height);
  const auto runAt = [&](int y) {
    return y >= 0 && y < height ? opaqueMiddleOf(rowOf(picture, y)) : Run();
  };
  int top = height / 2;
  int bottom = top + 1;
  Run above = runAt(top - 1);
  Run below = runAt(bottom);
  Rect best;
  for (Run run = runAt(top); run.length() > 0;) {
    const Rect area{1.0 * run.left, 1.0 * top, 1.0 * run.length(), 1.0 * (bottom - top)};
    if (area.width * area.height > best.width * best.height) best = area;
    if (run.within(above).length() > run.within(below).length()) {
      run = run.within(std::exchange(above, runAt(--top - 1)));
    } else {
      run = run.within(std::exchange(below, runAt(++bottom)));
    }
  }
  return best;
}

/// Where a row of a picture shows anything, and the parts of it that need not be mixed pixel by
/// pixel: the longest run that hides what lies behind it, and the longest run of one colour, as in
/// a plain box or a gradient.
struct RowShape {
  Run shown;
  Run solid;
  Run plain;
  std::uint32_t colour = 0;

  RowShape movedBy(int offset) const {
    return {shown.movedBy(offset), solid.movedBy(offset), plain.movedBy(offset), colour};
  }
};
using RowShapes = std::vector<RowShape>;

/// The longest run inside `within` of neighbours that `alike` finds alike.
template <class Alike>
Run longestRun(std::span<const std::uint32_t> row, Run within, Alike alike) {
  Run longest{within.left, within.left};
  for (int x = within.left; x < within.right;) {
    Run run{x, x + 1};
    while (run.right < within.right && alike(row[run.left], row[run.right])) ++run.right;
    if (run.length() > longest.length()) longest = run;
    x = run.right;
  }
  return longest;
}

RowShape shapeOf(std::span<const std::uint32_t> row) {
  const auto width = static_cast<int>(row.size());
  RowShape shape;
  while (shape.shown.left < width && row[shape.shown.left] == 0) ++shape.shown.left;
  shape.shown.right = width;
  while (shape.shown.right > shape.shown.left && row[shape.shown.right - 1] == 0) {
    --shape.shown.right;
  }
  shape.solid = longestRun(row, shape.shown, [](std::uint32_t first, std::uint32_t pixel) {
    return first >= kOpaque && pixel >= kOpaque;
  });
  if (shape.solid.length() > 0 && row[shape.solid.left] < kOpaque) shape.solid = {};
  shape.plain = longestRun(row, shape.shown, std::equal_to());
  if (shape.plain.length() > 0) shape.colour = row[shape.plain.left];
  return shape;
}

std::shared_ptr<const RowShapes> rowShapesOf(const Pixels& picture) {
  if (const void* known = keptWith(picture, kRowShapesKey)) {
    return *static_cast<const std::shared_ptr<RowShapes>*>(known);
  }
  auto shapes = std::make_shared<RowShapes>();
  for (int y = 0; y < sizeOf(picture).height; ++y) shapes->push_back(shapeOf(rowOf(picture, y)));
  keepWith(picture, kRowShapesKey, std::make_shared<std::shared_ptr<RowShapes>>(shapes));
  return shapes;
}

// The loops over pixels are plain enough for the compiler to turn them into vector instructions.
// This has it make a second form of one, for processors that can take eight pixels at a time.
#ifdef __x86_64__
template <class Loop>
[[gnu::target("avx2"), gnu::flatten]] void runWide(const Loop& given) {
  // No pixel that the loop writes can be one of the values in a local copy.
  const Loop loop = given;
  loop();
}

template <class Loop>
void runQuickly(const Loop& loop) {
  __builtin_cpu_supports("avx2") ? runWide(loop) : loop();
}
#else
template <class Loop>
void runQuickly(const Loop& loop) {
  loop();
}
#endif

// With every other channel masked out, one multiplication serves two channels.
constexpr std::uint32_t kEvenChannels = 0x00FF00FF;

/// `share` is that of `to`, in 256ths.
constexpr std::uint32_t mixed(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
  const auto mix = [share](std::uint32_t one, std::uint32_t other) {
    return (one << 8) + (other - one) * share;
  };
  return (mix(from & kEvenChannels, to & kEvenChannels) >> 8 & kEvenChannels) |
         (mix(from >> 8 & kEvenChannels, to >> 8 & kEvenChannels) & ~kEvenChannels);
}

/// `share` is in 255ths.
constexpr std::uint32_t portion(std::uint32_t pixel, std::uint32_t share) {
  const auto times = [share](std::uint32_t channels) {
    const std::uint32_t product = channels * share + 0x00800080;
    return product + (product >> 8 & kEvenChannels);
  };
  return (times(pixel & kEvenChannels) >> 8 & kEvenChannels) |
         (times(pixel >> 8 & kEvenChannels) & ~kEvenChannels);
}

constexpr std::uint32_t over(std::uint32_t pixel, std::uint32_t ground) {
  return pixel + portion(ground, ~pixel >> 24);
}

/// A place in a picture, in 65,536ths of a pixel from the middle of its first one.
struct Place {
  std::int64_t x = 0;
  std::int64_t y = 0;

  static Place of(Point point) {
    return {std::llround(point.x * 65536), std::llround(point.y * 65536)};
  }
  Place after(Place step, int steps) const { return {x + step.x * steps, y + step.y * steps}; }
  std::int64_t column() const { return x >> 16; }
  std::int64_t row() const { return y >> 16; }
};

/// Reads a picture along lines that have the same step from one place to the next.
class Sampler {
 public:
  Sampler(const Pixels& picture, Place step, Edge edge)
      : pixels_(rowOf(picture, 0).data()),
        stride_(cairo_image_surface_get_stride(picture.get()) / 4),
        width_(cairo_image_surface_get_width(picture.get())),
        height_(cairo_image_surface_get_height(picture.get())),
        impliedAlpha_(hasAlpha(picture) ? 0 : kOpaque),
        step_(step),
        edge_(edge) {}

  /// Lays the line that starts at `first` over `ground`. `strength` is in 256ths.
  void blend(std::span<std::uint32_t> ground, Place first, std::uint32_t strength) {
    const int count = static_cast<int>(ground.size());
    upper_.resize(count);
    lower_.resize(count);
    gather(first, count);
    runQuickly([=, row = ground.data(), upper = upper_.data(), lower = lower_.data(), step = step_,
                alpha = impliedAlpha_] {
      auto x = static_cast<std::uint32_t>(first.x);
      auto y = static_cast<std::uint32_t>(first.y);
      for (int i = 0; i < count; ++i) {
        const std::uint32_t across = x >> 8 & 0xFF;
        const std::uint32_t pixel = mixed(mixed(upper[i][0], upper[i][1], across),
                                          mixed(lower[i][0], lower[i][1], across), y >> 8 & 0xFF);
        row[i] = over(mixed(0, pixel | alpha, strength), row[i]);
        x += static_cast<std::uint32_t>(step.x);
        y += static_cast<std::uint32_t>(step.y);
      }
    });
  }

 private:
  using Pair = std::array<std::uint32_t, 2>;

  /// Collects the four pixels around each place. Only the ends of a line can lie at the edge.
  void gather(Place first, int count) {
    int begin = 0;
    int end = count;
    while (begin < end && !isInside(first.after(step_, begin))) gatherAtEdge(first, begin++);
    while (begin < end && !isInside(first.after(step_, end - 1))) gatherAtEdge(first, --end);
    // Local copies stay in registers, where a member would be read again after each write.
    const auto [pixels, stride, step] = std::tuple(pixels_, stride_, step_);
    const auto [upper, lower] = std::pair(upper_.data(), lower_.data());
    for (int i = begin; i < end; ++i) {
      const Place place = first.after(step, i);
      const std::uint32_t* corner = pixels + place.row() * stride + place.column();
      std::memcpy(upper + i, corner, sizeof(Pair));
      std::memcpy(lower + i, corner + stride, sizeof(Pair));
    }
  }

  bool isInside(Place place) const {
    return place.x >= 0 && place.y >= 0 && place.column() < width_ - 1 && place.row() < height_ - 1;
  }

  void gatherAtEdge(Place first, int index) {
    const std::int64_t x = first.after(step_, index).column();
    const std::int64_t y = first.after(step_, index).row();
    upper_[index] = {pixel(x, y), pixel(x + 1, y)};
    lower_[index] = {pixel(x, y + 1), pixel(x + 1, y + 1)};
  }

  std::uint32_t pixel(std::int64_t x, std::int64_t y) const {
    const auto column = std::clamp<std::int64_t>(x, 0, width_ - 1);
    const auto row = std::clamp<std::int64_t>(y, 0, height_ - 1);
    if (edge_ == Edge::fading && (column != x || row != y)) return 0;
    return pixels_[row * stride_ + column];
  }

  const std::uint32_t* pixels_;
  std::int64_t stride_;
  std::int64_t width_;
  std::int64_t height_;
  std::uint32_t impliedAlpha_;
  Place step_;
  Edge edge_;
  std::vector<Pair> upper_;
  std::vector<Pair> lower_;
};

/// The part of `run` in which `start + x * step` lies in a picture of this length, or just beside
/// it.
Run crossing(Run run, double start, double step, double length) {
  if (step == 0) return start > -1 && start < length ? run : Run();
  const auto columnOf = [&](double edge) {
    return static_cast<int>(std::clamp((edge - start) / step, run.left - 1.0, 1.0 * run.right));
  };
  const int one = columnOf(-1);
  const int other = columnOf(length);
  return run.within({std::min(one, other), std::max(one, other) + 1});
}

std::uint32_t strengthOf(double alpha) {
  return static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 256);
}

#ifdef __x86_64__
/// `portion` of the channels that lie in the low bytes of sixteen lanes of 16 bits. The product of
/// two bytes fits in a lane, so one instruction makes sixteen of them, where the compiler would use
/// one for eight; and (t + (t >> 8)) >> 8 is (t * 257) >> 16 for every t of 16 bits.
[[gnu::target("avx2")]] __m256i portionOfLanes(__m256i channels, __m256i share) {
  const __m256i product =
      _mm256_add_epi16(_mm256_mullo_epi16(channels, share), _mm256_set1_epi16(0x80));
  return _mm256_mulhi_epu16(product, _mm256_set1_epi16(257));
}

/// `over` of eight pixels, whose ground lets through `share` of each channel.
[[gnu::target("avx2")]] __m256i overLanes(__m256i pixels, __m256i ground, __m256i share) {
  const __m256i even = _mm256_set1_epi32(kEvenChannels);
  const __m256i low = portionOfLanes(_mm256_and_si256(ground, even), share);
  const __m256i high = portionOfLanes(_mm256_srli_epi16(ground, 8), share);
  return _mm256_add_epi32(pixels, _mm256_or_si256(low, _mm256_slli_epi16(high, 8)));
}

/// Lays pixels over as many others, as `over` does, eight at a time.
[[gnu::target("avx2")]] void overRunWide(const std::uint32_t* from, std::uint32_t* to, int width) {
  const __m256i all = _mm256_set1_epi32(-1);
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
    auto* eight = reinterpret_cast<__m256i*>(to + x);
    // What each pixel lets through, in both lanes of 16 bits of its own.
    const __m256i through = _mm256_srli_epi32(_mm256_xor_si256(pixels, all), 24);
    const __m256i share = _mm256_or_si256(through, _mm256_slli_epi32(through, 16));
    _mm256_storeu_si256(eight, overLanes(pixels, _mm256_loadu_si256(eight), share));
  }
  for (; x < width; ++x) to[x] = over(from[x], to[x]);
}

/// Lays a translucent colour over `width` pixels, as `over` does, eight pixels at a time. Veils
/// and translucent panels lie over most of a window, so this is much of the work of a frame.
[[gnu::target("avx2")]] void overColourWide(std::uint32_t* row, int width, std::uint32_t pixel) {
  const __m256i share = _mm256_set1_epi16(static_cast<std::int16_t>(~pixel >> 24 & 0xFF));
  const __m256i colour = _mm256_set1_epi32(static_cast<int>(pixel));
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    auto* eight = reinterpret_cast<__m256i*>(row + x);
    _mm256_storeu_si256(eight, overLanes(colour, _mm256_loadu_si256(eight), share));
  }
  for (; x < width; ++x) row[x] = over(pixel, row[x]);
}
#endif

/// Lays `run` of a row of pixels over the same run of another.
void overRun(const std::uint32_t* from, std::uint32_t* to, Run run, std::uint32_t strength) {
  if (run.length() == 0) return;
#ifdef __x86_64__
  if (strength >= 256 && __builtin_cpu_supports("avx2")) {
    return overRunWide(from + run.left, to + run.left, run.length());
  }
#endif
  runQuickly([pixels = from + run.left, row = to + run.left, width = run.length(), strength] {
    if (strength >= 256) {
      for (int x = 0; x < width; ++x) row[x] = over(pixels[x], row[x]);
    } else {
      for (int x = 0; x < width; ++x) row[x] = over(mixed(0, pixels[x], strength), row[x]);
    }
  });
}

/// Lays one colour over `width` pixels.
void overColour(std::uint32_t* row, int width, std::uint32_t pixel) {
  if (pixel == 0) return;
#ifdef __x86_64__
  if (pixel < kOpaque && __builtin_cpu_supports("avx2")) {
    return overColourWide(row, width, pixel);
  }
#endif
  runQuickly([=] {
    if (pixel >= kOpaque) {
      for (int x = 0; x < width; ++x) row[x] = pixel;
    } else {
      for (int x = 0; x < width; ++x) row[x] = over(pixel, row[x]);
    }
  });
}

/// Lays `run` of a row over the same run of another, copying what hides the ground.
void layRun(const std::uint32_t* from, std::uint32_t* to, Run run, Run solid,
            std::uint32_t strength) {
  const Run copied = strength >= 256 ? run.within(solid) : Run();
  if (copied.length() == 0) return overRun(from, to, run, strength);
  overRun(from, to, {run.left, copied.left}, strength);
  std::memcpy(to + copied.left, from + copied.left, copied.length() * sizeof(std::uint32_t));
  overRun(from, to, {copied.right, run.right}, strength);
}

/// The shown pixels of `wanted` in a row of a picture: a run of one colour, which need not be read,
/// and those on either side of it, which must be.
struct RowParts {
  Run before;
  Run plain;
  Run after;
};

std::optional<RowParts> partsOf(const RowShape& shape, Run wanted) {
  const Run shown = wanted.within(shape.shown);
  if (shown.length() == 0) return std::nullopt;
  Run plain = shown.within(shape.plain);
  if (plain.length() < kShortestPlainRun) plain = {shown.right, shown.right};
  return RowParts{{shown.left, plain.left}, plain, {plain.right, shown.right}};
}

/// Lays the pixels of `wanted` in a row of a picture over a row of the target.
void layRow(const std::uint32_t* from, std::uint32_t* to, const RowShape& shape, Run wanted,
            std::uint32_t strength) {
  const auto parts = partsOf(shape, wanted);
  if (!parts) return;
  layRun(from, to, parts->before, shape.solid, strength);
  overColour(to + parts->plain.left, parts->plain.length(),
             strength >= 256 ? shape.colour : mixed(0, shape.colour, strength));
  layRun(from, to, parts->after, shape.solid, strength);
}

/// Asks for the pixels of a row that `layRow` will read, so that they are on their way while the
/// rows before it are laid: the processor does not foresee reads that jump from row to row.
void fetchAhead(const std::uint32_t* from, const RowShape& shape, Run wanted) {
  const auto parts = partsOf(shape, wanted);
  if (!parts) return;
  for (const Run read : {parts->before, parts->after}) {
    for (int x = read.left; x < read.right; x += kPixelsInLine) __builtin_prefetch(from + x);
  }
}

// The target stands for the part of a larger one that starts at whole pixel `origin`.
void blendSmoothlyAt(const Pixels& target, Point origin, const Rect& clip, const Pixels& picture,
                     const Matrix& placement, Edge edge, double alpha) {
  const auto toPicture = placement.inverted();
  if (!toPicture) return;
  const Size size = sizeOf(picture);
  const Point along{toPicture->xx, toPicture->yx};
  const Place step = Place::of(along);
  Sampler sampler(picture, step, edge);
  const std::uint32_t strength = strengthOf(alpha);
  const Rect area = clip.intersected(areaOf(sizeOf(target)));
  const auto left = static_cast<int>(origin.x);
  for (int y = static_cast<int>(area.top()); y < area.bottom(); ++y) {
    const Point start = toPicture->map(Point{0.5, origin.y + y + 0.5}) - Point{0.5, 0.5};
    Run run{left + static_cast<int>(area.left()), left + static_cast<int>(area.right())};
    if (edge == Edge::fading) {
      run = crossing(crossing(run, start.x, along.x, size.width), start.y, along.y, size.height);
    }
    if (run.length() == 0) continue;
    // Counting from the start of the row gives a pixel the same colour whatever the clip.
    sampler.blend(rowOf(target, y).subspan(run.left - left, run.length()),
                  Place::of(start).after(step, run.left), strength);
  }
  cairo_surface_mark_dirty(target.get());
}

}  // namespace

bool hasAlpha(const Pixels& picture) {
  return cairo_image_surface_get_format(picture.get()) != CAIRO_FORMAT_RGB24;
}

Rect opaqueAreaOf(const Pixels& picture) {
  if (!hasAlpha(picture)) return areaOf(sizeOf(picture));
  if (const void* known = keptWith(picture, kOpaqueAreaKey)) {
    return *static_cast<const Rect*>(known);
  }
  const Rect area = findOpaqueArea(picture);
  keepWith(picture, kOpaqueAreaKey, std::make_shared<Rect>(area));
  return area;
}

void forgetShapeOf(const Pixels& picture) {
  for (const cairo_user_data_key_t* key : {&kOpaqueAreaKey, &kRowShapesKey}) {
    cairo_surface_set_user_data(picture.get(), key, nullptr, nullptr);
  }
}

void multiplyByAlpha(const Pixels& picture) {
  for (int y = 0; y < sizeOf(picture).height; ++y) {
    runQuickly([row = rowOf(picture, y)] {
      for (std::uint32_t& pixel : row) pixel = portion(pixel | kOpaque, pixel >> 24);
    });
  }
  cairo_surface_mark_dirty(picture.get());
}

void blendSmoothly(const Pixels& target, const Rect& clip, const Pixels& picture,
                   const Matrix& placement, Edge edge, double alpha) {
  blendSmoothlyAt(target, {}, clip, picture, placement, edge, alpha);
}

Pixels smoothlyPlaced(const Pixels& picture, const Matrix& placement, Edge edge, const Rect& area) {
  Pixels placed = newPixels(static_cast<int>(area.width), static_cast<int>(area.height));
  blendSmoothlyAt(placed, {area.x, area.y}, areaOf(area.size()), picture, placement, edge, 1);
  return placed;
}

void blendPicture(const Pixels& target, const Rect& clip, const Pixels& picture, Point at,
                  double alpha) {
  const Rect area = clip.intersected(areaOf(sizeOf(target)))
                        .intersected({at.x, at.y, sizeOf(picture).width, sizeOf(picture).height});
  if (area.empty()) return;
  const std::uint32_t strength = strengthOf(alpha);
  const auto shapes = rowShapesOf(picture);
  const auto firstRow = static_cast<int>(area.y - at.y);
  // Runs count from the area's left side, in the picture and in the target alike.
  const auto left = static_cast<int>(area.x - at.x);
  const Run wanted{0, static_cast<int>(area.width)};
  // Rows are found once: asking the drawing library for each would cost as much as a short one.
  const std::uint32_t* from = &rowOf(picture, firstRow)[left];
  std::uint32_t* to = &rowOf(target, static_cast<int>(area.y))[static_cast<int>(area.x)];
  const std::ptrdiff_t fromStride = cairo_image_surface_get_stride(picture.get()) / 4;
  const std::ptrdiff_t toStride = cairo_image_surface_get_stride(target.get()) / 4;
  const int rows = static_cast<int>(area.height);
  for (int y = 0; y < rows; ++y) {
    if (y + kRowsAhead < rows) {
      fetchAhead(from + (y + kRowsAhead) * fromStride,
                 (*shapes)[firstRow + y + kRowsAhead].movedBy(-left), wanted);
    }
    layRow(from + y * fromStride, to + y * toStride, (*shapes)[firstRow + y].movedBy(-left), wanted,
           strength);
  }
  cairo_surface_mark_dirty(target.get());
}

void blendColour(const Pixels& target, const Rect& clip, Color color) {
  const auto byte = [](double share) {
    return static_cast<std::uint32_t>(std::lround(share * 255));
  };
  const auto within = [](double share) { return share > 0 ? std::min(share, 1.0) : 0; };
  const auto channel = [&](double share) { return byte(within(share) * within(color.a)); };
  const std::uint32_t pixel =
      channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
  const Rect area = clip.intersected(areaOf(sizeOf(target)));
  if (area.empty()) return;
  std::uint32_t* first = &rowOf(target, static_cast<int>(area.y))[static_cast<int>(area.x)];
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(target.get()) / 4;
  for (int y = 0; y < area.height; ++y) {
    overColour(first + y * stride, static_cast<int>(area.width), pixel);
  }
  cairo_surface_mark_dirty(target.get());
}

}  // namespace quibbel
