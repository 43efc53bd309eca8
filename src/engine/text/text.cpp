/*
 * Keeps a label as a node that lays its text out at once and paints it from a cached picture. A
 * change of text, font size or wrap box goes through `relayOutWith` to `layOut`, which shrinks the
 * font to the limits, sets the node's size and drops the picture; a change of style drops only the
 * picture. `draw` renders it again when it is gone or the scale differs. The `Text` handles look
 * the node up in each call, and where there is none, getters give empty values and setters do
 * nothing.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/bitmap.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace quibbel {
namespace {

constexpr double kSmallestFont = 1;
constexpr double kLargestFont = 2000;
// Wrapped text shrinks in steps, since each step may break its lines differently.
constexpr double kShrinkStep = 0.94;
// Room around the letters for their smoothed edges.
constexpr double kInkMargin = 2;
// The picture of a vast text gets coarser rather than larger than this, in pixels.
constexpr double kLargestPicture = 8e6;
constexpr double kLongestSide = 16000;

// A label is laid out when its text or size changes, and turned into a picture when it is painted.
class TextNode final : public Node {
 public:
  explicit TextNode(const LabelParams& params)
      : layout_(params.font, params.align),
        text_(params.text),
        fontSize_(params.fontSize),
        wrapBox_{params.width, params.height},
        limit_{params.maxWidth, params.maxHeight},
        style_{.color = params.color} {
    layOut();
  }

  const TextLayout& layout() const { return layout_; }
  const std::string& text() const { return text_; }
  double fontSize() const { return fontSize_; }
  const TextStyle& style() const { return style_; }

  void setText(std::string text) { relayOutWith(text_, std::move(text)); }
  void setFontSize(double size) { relayOutWith(fontSize_, size); }
  void resize(Size size) override { relayOutWith(wrapBox_, size); }
  Size givenSize() const override { return wrapBox_; }

  void setStyle(const TextStyle& style) {
    if (style != style_) picture_.reset();
    update(style_, style);
  }

  /// From the layout's coordinates to the local ones.
  Matrix layoutMatrix() const { return Matrix::placing({box().x, -layout_.size().height / 2}); }

  Rect ink() const override {
    if (layout_.ink().empty()) return {};
    return layoutMatrix().map(layout_.ink()).grown(kInkMargin + style_.outlineWidth);
  }

  void draw(Painter& painter, Look look) override {
    const Rect area = ink();
    const Point scale = affordable(painter.preparedScale(), area.size());
    // Written so that a scale that is not a number also ends here.
    if (area.empty() || !(scale.x > 0 && scale.y > 0)) return;
    if (!picture_ || scale != pictureScale_) render(area, scale);
    // The picture's sides were rounded up to whole pixels, so its own size counts and not the
    // area's: 10.3 units at scale 2 take 21 pixels and are shown 10.5 wide, which keeps the
    // letters from being squeezed.
    const Rect to{area.x, area.y, picture_->width() / scale.x, picture_->height() / scale.y};
    if (look.saturation < 1) {
      painter.drawBitmap(*picture_, to, {.look = look});
    } else {
      painter.drawDirectly(*picture_, to, look.alpha, /*steady=*/true);
    }
  }

 private:
  // Scales both axes down alike. A picture of 4000 by 4000 pixels has 16 million, so the factor is
  // the root of 0.5 and it becomes about 2828 by 2828; one of 32000 by 100 is halved for its
  // length.
  static Point affordable(Point scale, Size size) {
    const Size pixels{size.width * scale.x, size.height * scale.y};
    return scale * std::min({1.0, std::sqrt(kLargestPicture / (pixels.width * pixels.height)),
                             kLongestSide / std::max(pixels.width, pixels.height)});
  }

  template <class Value>
  void relayOutWith(Value& field, Value value) {
    if (field == value) return;
    field = std::move(value);
    layOut();
  }

  void layOut() {
    // The comparison is also false for a size that is not a number, which then becomes the
    // smallest font.
    double size = fontSize_ > kSmallestFont ? std::min(fontSize_, kLargestFont) : kSmallestFont;
    layout_.layOut(text_, size, wrapBox_.width);
    while (shareThatFits() < 1 && size > kSmallestFont) {
      // Without wrapping, the text's size follows the font's, so one step should do: for a text
      // 500 wide with a limit of 400, a font of 40 becomes 31.968. The 0.999 leaves room for
      // rounding.
      const double step = wrapBox_.width > 0 ? kShrinkStep : shareThatFits() * 0.999;
      // At the smallest font the loop ends even if the text is still too large.
      size = std::max(size * step, kSmallestFont);
      layout_.layOut(text_, size, wrapBox_.width);
    }
    // The base method is named outright: the override would take this result for a new wrap box
    // and lay out again.
    Node::resize({wrapBox_.width > 0 ? wrapBox_.width : layout_.size().width,
                  wrapBox_.height > 0 ? wrapBox_.height : layout_.size().height});
    picture_.reset();
    invalidate();
  }

  double shareThatFits() const {
    const auto share = [](double limit, double length) {
      return limit > 0 && length > limit ? limit / length : 1;
    };
    return std::min(share(limit_.width, layout_.size().width),
                    share(limit_.height, layout_.size().height));
  }

  void render(const Rect& area, Point scale) {
    picture_ = Bitmap::blank(static_cast<int>(std::ceil(area.width * scale.x)),
                             static_cast<int>(std::ceil(area.height * scale.y)));
    pictureScale_ = scale;
    Painter painter(*picture_, scale);
    // Moves the corner of `area` to the picture's corner. `area` is in local coordinates, so this
    // comes before the step from the layout's.
    painter.translate({-area.x, -area.y});
    painter.transform(layoutMatrix());
    layout_.draw(painter, style_);
  }

  TextLayout layout_;
  std::string text_;
  double fontSize_;
  Size wrapBox_;
  Size limit_;
  TextStyle style_;
  std::shared_ptr<Bitmap> picture_;
  Point pictureScale_;
};

Matrix layoutToParent(const TextNode& label) { return label.matrix() * label.layoutMatrix(); }

}  // namespace

Text DisplayObject::asText() const { return Text(Node::of<TextNode>(*this)); }

std::string Text::text() const {
  const auto label = Node::of<TextNode>(*this);
  return label ? label->text() : std::string();
}

void Text::setText(std::string text) const {
  if (const auto label = Node::of<TextNode>(*this)) label->setText(std::move(text));
}

double Text::fontSize() const {
  const auto label = Node::of<TextNode>(*this);
  return label ? label->fontSize() : 0;
}

void Text::setFontSize(double size) const {
  if (const auto label = Node::of<TextNode>(*this)) label->setFontSize(size);
}

void Text::setColor(Color color) const {
  if (const auto label = Node::of<TextNode>(*this)) {
    label->setStyle({color, label->style().outlineColor, label->style().outlineWidth});
  }
}

void Text::setOutline(Color color, double width) const {
  if (const auto label = Node::of<TextNode>(*this)) {
    // A width that is negative or not a number turns the outline off.
    label->setStyle({label->style().color, color, width > 0 ? std::min(width, kLargestFont) : 0});
  }
}

Size Text::textSize() const {
  const auto label = Node::of<TextNode>(*this);
  return label ? label->layout().size() : Size();
}

Rect Text::caretAt(std::size_t offset) const {
  const auto label = Node::of<TextNode>(*this);
  return label ? layoutToParent(*label).map(label->layout().caretAt(offset)) : Rect();
}

std::size_t Text::offsetAt(Point point) const {
  const auto label = Node::of<TextNode>(*this);
  // The matrix has no inverse when, for instance, the label is scaled to 0; the offset is then 0.
  const auto toLayout = label ? layoutToParent(*label).inverted() : std::nullopt;
  return toLayout ? label->layout().offsetAt(toLayout->map(point)) : 0;
}

std::vector<Rect> Text::boxesOf(std::size_t from, std::size_t to) const {
  const auto label = Node::of<TextNode>(*this);
  if (!label) return {};
  std::vector<Rect> boxes = label->layout().boxesOf(from, to);
  for (Rect& box : boxes) box = layoutToParent(*label).map(box);
  return boxes;
}

Text newLabel(const Group& parent, const LabelParams& params) {
  Text label(Node::make<TextNode>(parent, params));
  label.setPosition(params.at);
  label.setAnchor(params.anchor);
  return label;
}

}  // namespace quibbel
