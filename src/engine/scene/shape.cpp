/*
 * Implements the nodes behind the shape handles. The `new...` functions make a node under its
 * parent and set it up through the handle, and the setters of `Shape` look the node up again to
 * pass a change on. Each node draws around its own origin and tells how far its drawing reaches
 * (`ink`); a rectangle also tells which part of it surely hides what lies behind (`opaque`).
 */
#include "engine/scene/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/node.h"

namespace quibbel {
namespace {

class ShapeNode : public Node {
 public:
  explicit ShapeNode(Fill fill) : fill_(std::move(fill)) {}

  void setFill(const Fill& fill) { update(fill_, fill); }
  void setStroke(Color color, double width) {
    update(strokeColor_, color);
    // Negative widths and NaN become 0, so `strokeWidth_ > 0` is test enough for an outline.
    update(strokeWidth_, width > 0 ? width : 0);
  }

 protected:
  Fill fill_;
  Color strokeColor_;
  double strokeWidth_ = 0;
};

class RectNode : public ShapeNode {
 public:
  RectNode(Fill fill, double cornerRadius)
      : ShapeNode(std::move(fill)), cornerRadius_(cornerRadius) {}

  Rect ink() const override {
    return isFilled() || strokeWidth_ > 0 ? box().grown(strokeWidth_ / 2) : Rect();
  }

  // Only a plain colour of full alpha counts. Rounded corners cost a strip along the whole top and
  // bottom: 200 by 100 with a radius of 20 leaves 200 by 60.
  Rect opaque() const override {
    const auto* color = std::get_if<Color>(&fill_);
    if (!color || !(color->a >= 1)) return {};
    const double corner = std::max(cornerRadius_, 0.0);
    return Rect::around({}, {box().width, std::max(box().height - 2 * corner, 0.0)});
  }

  void draw(Painter& painter, Look look) override {
    if (isFilled()) painter.fillRect(box(), fill_, cornerRadius_, look);
    painter.strokeRect(box(), look.applyTo(strokeColor_), strokeWidth_, cornerRadius_);
  }

 private:
  bool isFilled() const {
    const auto* color = std::get_if<Color>(&fill_);
    return !color || color->a > 0;
  }

  double cornerRadius_;
};

class DiscNode final : public RectNode {
 public:
  // With so large a radius the height in `opaque` comes out as 0, so a disc never counts as a
  // cover.
  explicit DiscNode(Fill fill) : RectNode(std::move(fill), std::numeric_limits<double>::max()) {}

  bool covers(Point local) const override {
    const Size size = properties().size;
    // The longer side gives the radius, and the box cuts off the rest: at 100 by 60, the point (0,
    // 40) is within 50 of the centre but outside the box.
    return local.length() <= std::max(size.width, size.height) / 2 && box().contains(local);
  }
};

class LineNode final : public ShapeNode {
 public:
  explicit LineNode(const LineParams& params)
      : ShapeNode(params.fill), end_(params.to - params.from), width_(params.width) {}

  void resize(Size /*size*/) override {}
  Rect box() const override {
    // A line may run left or up, hence the absolute values. An end at (30, -40) with a width of 10
    // gives a box of 40 by 50 around (15, -20).
    return Rect::around(end_ * 0.5, {std::abs(end_.x), std::abs(end_.y)}).grown(width_ / 2);
  }
  Rect ink() const override { return box().grown(strokeWidth_ / 2); }

  void draw(Painter& painter, Look look) override {
    // The outline is a wider line underneath. A width of 10 with an outline of 4 is drawn 14 wide,
    // then 6 wide in the fill, which leaves 4 on either side.
    if (strokeWidth_ > 0) painter.drawLine({}, end_, width_ + strokeWidth_, strokeColor_, look);
    painter.drawLine({}, end_, width_ - strokeWidth_, fill_, look);
  }

 private:
  Point end_;
  double width_;
};

}  // namespace

void Shape::setFill(Fill fill) const {
  if (const auto shape = Node::of<ShapeNode>(*this)) shape->setFill(fill);
}

void Shape::setStroke(Color color, double width) const {
  if (const auto shape = Node::of<ShapeNode>(*this)) shape->setStroke(color, width);
}

Shape newRect(const Group& parent, const RectParams& params) {
  Shape rect(Node::make<RectNode>(parent, params.fill, params.cornerRadius));
  rect.setPosition(params.at);
  rect.setSize(params.size);
  rect.setAnchor(params.anchor);
  return rect;
}

Shape newCircle(const Group& parent, const CircleParams& params) {
  Shape disc(Node::make<DiscNode>(parent, params.fill));
  disc.setPosition(params.at);
  disc.setSize({2 * params.radius, 2 * params.radius});
  return disc;
}

Shape newLine(const Group& parent, const LineParams& params) {
  Shape line(Node::make<LineNode>(parent, params));
  line.setPosition(params.from);
  return line;
}

Shape newHitArea(const Group& parent, Point at, Size size) {
  return newRect(parent, {.at = at, .size = size, .fill = kTransparent});
}

}  // namespace quibbel
