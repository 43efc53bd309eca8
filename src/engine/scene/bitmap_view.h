// A bitmap on the stage that goes on being painted on, such as the drawing canvas.
#pragma once

#include <memory>

#include "engine/scene/image.h"

namespace quibbel {

class BitmapView : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  /// Shows what has been painted inside `pixels`, an area of the bitmap, or anywhere on it.
  void invalidate(const Rect& pixels) const;
  void invalidate() const;
};

BitmapView newBitmapView(const Group& parent, std::shared_ptr<const Bitmap> bitmap,
                         const ImageParams& params = {});

}  // namespace quibbel
