/*
 * Reserves the drawing's place in the display order at once, and reads and decodes the picture
 * later, on a timer of the owner.
 */
#include "ui/saved_drawing.h"

#include "core/config.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/scene/bitmap.h"
#include "engine/time/owner.h"
#include "engine/time/runtime.h"

namespace quibbel {

void showSavedDrawing(Config& config, Owner& owner, const SavedDrawing& drawing) {
  // The slot keeps the drawing's place among its frame's neighbours.
  const Group slot = newGroup(drawing.frame.parent());
  const Point at = drawing.frame.position();
  const Size size = drawing.frame.size() * drawing.share;
  // Order 0 waits one frame time and order 3 waits four. The timer works on copies, because
  // `drawing` may be gone by then.
  owner.after(kFrameTime * (drawing.order + 1),
              [&config, slot, at, size, document = drawing.document] {
                if (const auto picture =
                        Bitmap::decode(config.engine.documents().read(document).value_or(""))) {
                  newImage(slot, picture, {.at = at, .size = size});
                }
              });
}

}  // namespace quibbel
