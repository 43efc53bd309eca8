#include "engine/scene/stage.h"

#include <algorithm>
#include <cmath>

#include "engine/paint/kept_copies.h"
#include "engine/paint/surface.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace quibbel {
namespace {

constexpr Size kContentSize{1080, 1920};
constexpr double kContentRatio = 1.78;
// Smoothing, and the rounding of pictures to whole pixels, reach this many pixels past a box.
constexpr double kPixelMargin = 3;
// Hiding fewer square units than this saves less than the further walks cost.
constexpr double kSmallestCover = 100'000;
constexpr double kLargestSnapshotSide = 8192;
// About as many as a core's cache holds, but enough that the walks through the scene graph for each
// band cost little.
constexpr double kBandPixels = 262'144;

Rect roundedIn(const Rect& rect) {
  // A side that misses a whole pixel only through the errors of arithmetic stays where it is.
  return rect.grown(1e-6).roundedOut().grown(-1);
}

std::shared_ptr<Bitmap> blankOf(Size size) {
  const auto pixels = [](double length) {
    return length > 0 ? static_cast<int>(std::round(std::min(length, kLargestSnapshotSide))) : 0;
  };
  return Bitmap::blank(pixels(size.width), pixels(size.height));
}

Point scaleFor(const Bitmap& target, Size content) {
  return {target.width() / content.width, target.height() / content.height};
}

void paintFrom(Node& top, Bitmap& target, Point scale, const Node* cover, const Rect& pixels) {
  const Matrix toContent = Matrix::placing({}, {1 / scale.x, 1 / scale.y});
  Painter painter(target, scale);
  painter.clip(toContent.map(pixels));
  if (!cover) painter.clear(kBlack);
  Renderer(painter, toContent.map(pixels.grown(kPixelMargin)), cover).paint(top);
}

/// The pixels of what a cover hides in content coordinates, or nothing.
Rect pixelsOf(const std::optional<Renderer::Cover>& cover, Point scale, const Rect& pixels) {
  return cover ? roundedIn(Matrix::placing({}, scale).map(cover->area)).intersected(pixels)
               : Rect();
}

// Panels lie on top of one another, so the area is divided by what hides the most of it, and each
// part is painted only from there on. All of it lies behind `floor`, or behind nothing.
void paintPixels(Node& top, Bitmap& target, Point scale, const Rect& pixels,
                 const Node* floor = nullptr) {
  if (pixels.empty()) return;
  const Matrix toContent = Matrix::placing({}, {1 / scale.x, 1 / scale.y});
  const auto cover = Renderer::findCover(top, toContent.map(pixels), kSmallestCover, floor);
  const Rect covered = pixelsOf(cover, scale, pixels);
  if (covered.empty()) return paintFrom(top, target, scale, floor, pixels);
  paintPixels(top, target, scale, covered, cover->node);
  for (const Rect& rest : pixels.partsAround(covered)) paintPixels(top, target, scale, rest, floor);
}

// A few rows at a time, so that the target's pixels stay in the processor's cache while each layer
// is laid over them.
void paintInBands(Node& top, Bitmap& target, Point scale, const Rect& pixels) {
  const double rows = std::ceil(kBandPixels / std::max(pixels.width, 1.0));
  for (double y = pixels.top(); y < pixels.bottom(); y += rows) {
    paintPixels(top, target, scale,
                {pixels.x, y, pixels.width, std::min(rows, pixels.bottom() - y)});
  }
}

}  // namespace

Size contentSizeFor(Size pixels) {
  const double ratio = pixels.height / pixels.width;
  if (ratio > kContentRatio) {
    return {kContentSize.width, kContentSize.height * ratio / kContentRatio};
  }
  return {kContentSize.width * kContentRatio / ratio, kContentSize.height};
}

Rect letterbox(Size content, Size room) {
  const double scale = std::min(room.width / content.width, room.height / content.height);
  // A bar of a pixel or two would look like a fault, and so small a stretch cannot be seen.
  const auto side = [](double wanted, double whole) {
    return whole - wanted < 3 ? whole : std::max(1.0, std::round(wanted));
  };
  const double width = side(content.width * scale, room.width);
  const double height = side(content.height * scale, room.height);
  return {std::floor((room.width - width) / 2), std::floor((room.height - height) / 2), width,
          height};
}

Stage::Stage(Runtime& runtime, Size contentSize)
    : size_(contentSize),
      state_(std::make_unique<StageState>(StageState{runtime, areaOf(contentSize)})),
      top_(std::make_shared<GroupNode>()) {
  top_->stage_ = state_.get();
  sceneLayer_ = newGroup(Group(top_));
  root_ = newGroup(Group(top_));
  systemLayer_ = newGroup(Group(top_));
}

Stage::~Stage() {
  // Whatever the nodes keep alive may still use its handles as it is destroyed.
  std::vector<Callback> unheard;
  top_->markRemoved(unheard);
}

std::vector<Rect> Stage::paint(Bitmap& target) {
  startFrameOfCopies();
  Renderer::collectDamage(*top_, areaOf(size_));
  if (lastTarget_.lock() != target.surface()) state_->damage.add(areaOf(size_));
  lastTarget_ = target.surface();

  const Point scale = scaleFor(target, size_);
  Damage inPixels;
  for (const Rect& area : state_->damage.take()) {
    const Rect pixels = Matrix::placing({}, scale).map(area).grown(kPixelMargin);
    inPixels.add(pixels.roundedOut().intersected(areaOf(target.size())));
  }
  std::vector<Rect> painted = inPixels.take();
  for (const Rect& pixels : painted) paintInBands(*top_, target, scale, pixels);
  return painted;
}

void Stage::paintWhole(Bitmap& picture) const {
  startFrameOfCopies();
  Renderer::collectDamage(*top_, areaOf(size_));
  paintInBands(*top_, picture, scaleFor(picture, size_), areaOf(picture.size()));
}

std::shared_ptr<Bitmap> Stage::capture(double scale) const {
  auto picture = blankOf(size_ * scale);
  paintWhole(*picture);
  return picture;
}

std::shared_ptr<Bitmap> Stage::captureFor(Size pixels) const {
  auto picture = blankOf(pixels);
  const Rect area = letterbox(size_, picture->size());
  auto shown = blankOf(area.size());
  paintWhole(*shown);
  if (shown->size() == picture->size()) return shown;
  Painter painter(*picture);
  painter.clear(kBlack);
  painter.drawDirectly(*shown, area);
  return picture;
}

std::shared_ptr<Bitmap> Stage::snapshot(const DisplayObject& object) const {
  const auto node = object.node();
  if (!node) return nullptr;
  const Rect bounds = object.bounds();
  auto picture = blankOf(bounds.size());
  Painter painter(*picture);
  painter.translate({-bounds.x, -bounds.y});
  Renderer(painter, std::nullopt).paint(*node);
  return picture;
}

void Stage::clear() {
  for (const Group& layer : {sceneLayer_, root_, systemLayer_}) layer.removeChildren();
}

}  // namespace quibbel
