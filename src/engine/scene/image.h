// A picture, or one frame of a sheet, on the stage.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/bitmap.h"
#include "engine/scene/display_object.h"

namespace quibbel {

class Image : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  /// Multiplies every pixel by `tint`.
  void setTint(Color tint) const;
  /// Shows another frame at the size that the image has now, and takes over its name.
  void setFrame(SheetFrame frame) const;
  /// Keeps the picture ready to be drawn at this size after the image has gone, for one that is on
  /// many screens, where making it takes longer than a frame.
  void keepReady() const;
};

struct ImageParams {
  Point at;
  /// The picture's own size unless given.
  std::optional<Size> size;
  Point anchor = kAnchorCentre;
};

Image newImage(const Group& parent, SheetFrame frame, const ImageParams& params = {});
Image newImage(const Group& parent, std::shared_ptr<const Bitmap> bitmap,
               const ImageParams& params = {});

}  // namespace quibbel
