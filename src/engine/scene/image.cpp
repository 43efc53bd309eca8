/*
 * Puts pictures on the stage through two kinds of node. An ImageNode draws a bitmap or a part of
 * it and holds on to the scaled result, while a BitmapViewNode draws its bitmap directly and
 * repaints the pixels that a caller reports as changed. The handles reach their own kind through
 * Node::of, so a call on a removed object does nothing.
 */
#include "engine/scene/image.h"

#include <utility>

#include "engine/scene/bitmap_view.h"
#include "engine/scene/node.h"

namespace quibbel {
namespace {

class ImageNode final : public Node {
 public:
  void show(const std::shared_ptr<const Bitmap>& bitmap, std::optional<Rect> area) {
    // Has to come before the updates, which overwrite what it compares with.
    if (bitmap != bitmap_ || area != area_) drawnAsItIs_ = false;
    update(bitmap_, bitmap);
    update(area_, area);
  }
  void setTint(Color tint) { update(tint_, tint); }
  void keepReady() { lasting_ = true; }

  // The renderer may leave out what lies behind this box, so it stays empty until the present
  // frame has been drawn, and while the tint is see-through.
  Rect opaque() const override {
    return drawnAsItIs_ && tint_.a >= 1 ? Painter::opaquePartOf(scaled_, box()) : Rect();
  }

  void draw(Painter& painter, Look look) override {
    // Without a picture the node keeps its box but leaves no mark.
    if (!bitmap_) return;
    scaled_ = painter.drawBitmap(
        *bitmap_, box(), {.source = area_, .tint = tint_, .look = look, .lasting = lasting_});
    drawnAsItIs_ = true;
  }

 private:
  std::shared_ptr<const Bitmap> bitmap_;
  std::optional<Rect> area_;
  Color tint_ = kWhite;
  bool lasting_ = false;
  Painter::Keepsake scaled_;
  /// Whether `scaled_` is a copy of the present frame.
  bool drawnAsItIs_ = false;
};

class BitmapViewNode final : public Node {
 public:
  explicit BitmapViewNode(std::shared_ptr<const Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}

  void invalidatePixels(const Rect& pixels) {
    const Rect shown = box();
    // Local units for one pixel: 100 pixels shown 50 wide give 0.5. The bitmap is not null here,
    // as newBitmapView turns that away.
    const Point scale{shown.width / bitmap_->width(), shown.height / bitmap_->height()};
    invalidate(Matrix::placing({shown.x, shown.y}, scale).map(pixels.grown(1)).intersected(shown));
  }

  void draw(Painter& painter, Look look) override {
    painter.drawDirectly(*bitmap_, box(), look.alpha);
  }

 private:
  std::shared_ptr<const Bitmap> bitmap_;
};

void place(const DisplayObject& image, const ImageParams& params, Size ownSize) {
  image.setPosition(params.at);
  image.setSize(params.size.value_or(ownSize));
  image.setAnchor(params.anchor);
}

}  // namespace

void Image::setTint(Color tint) const {
  if (const auto image = Node::of<ImageNode>(*this)) image->setTint(tint);
}

void Image::keepReady() const {
  if (const auto image = Node::of<ImageNode>(*this)) image->keepReady();
}

void Image::setFrame(SheetFrame frame) const {
  const auto image = Node::of<ImageNode>(*this);
  if (!image) return;
  // An empty frame clears the picture but leaves the name and the size.
  if (!frame) return image->show(nullptr, std::nullopt);
  const ImageSheet::Frame& shown = frame.sheet->frames().at(frame.index);
  image->show(frame.sheet->bitmap(), shown.area);
  image->name = shown.name;
}

Image newImage(const Group& parent, SheetFrame frame, const ImageParams& params) {
  Image image(Node::make<ImageNode>(parent));
  // Reads the frame's size before the frame is moved from.
  place(image, params, frame.size());
  image.setFrame(std::move(frame));
  return image;
}

Image newImage(const Group& parent, std::shared_ptr<const Bitmap> bitmap,
               const ImageParams& params) {
  const auto node = Node::make<ImageNode>(parent);
  if (node) node->show(bitmap, std::nullopt);
  Image image(node);
  place(image, params, bitmap ? bitmap->size() : Size());
  return image;
}

void BitmapView::invalidate(const Rect& pixels) const {
  if (const auto view = Node::of<BitmapViewNode>(*this)) view->invalidatePixels(pixels);
}

void BitmapView::invalidate() const {
  if (const auto view = node()) view->invalidate();
}

BitmapView newBitmapView(const Group& parent, std::shared_ptr<const Bitmap> bitmap,
                         const ImageParams& params) {
  if (!bitmap) return {};
  // Taken first, since the bitmap is then moved into the node.
  const Size size = bitmap->size();
  BitmapView view(Node::make<BitmapViewNode>(parent, std::move(bitmap)));
  place(view, params, size);
  return view;
}

}  // namespace quibbel
