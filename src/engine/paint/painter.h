// Draws on a bitmap. Marks whose numbers are not finite, or are absurdly large, are left out.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/base/geometry.h"
#include "engine/paint/fill.h"
#include "engine/paint/matrix.h"

namespace quibbel {

class Bitmap;

/// How something is faded and drained of colour as it is drawn.
struct Look {
  double alpha = 1;
  double saturation = 1;

  Look operator*(const Look& other) const {
    return {alpha * other.alpha, saturation * other.saturation};
  }
  Color applyTo(Color color) const;
};

struct BitmapStyle {
  /// The part of the bitmap to draw, in whole pixels; all of it unless given.
  std::optional<Rect> source;
  /// Multiplies every pixel.
  Color tint = kWhite;
  Look look;
  /// Keeps the copy made for drawing the bitmap at rest after all have let it go, for a picture
  /// that keeps coming back. One copy of each part of the bitmap is kept.
  bool lasting = false;
};

class Painter {
 public:
  /// The drawing library's own state.
  struct Context;
  /// Keeps the scaled and tinted copy of a bitmap at hand for the next time that it is drawn.
  using Keepsake = std::shared_ptr<const void>;

  /// Restores the transform and the clip when it goes out of scope.
  class Scope {
   public:
    explicit Scope(Painter& painter);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    Painter& painter_;
    Matrix matrix_;
  };

  /// Starts with the origin at the top left and `scale` pixels to a unit.
  explicit Painter(Bitmap& target, Point scale = {1, 1});
  ~Painter();

  void transform(const Matrix& matrix);
  void translate(Point offset) { transform(Matrix::placing(offset)); }
  /// Keeps further marks inside `area`; an upright one is rounded to whole pixels.
  void clip(const Rect& area);
  /// Keeps further marks inside `area`, in the coordinates in which the painter started, grown to
  /// whole pixels and by the few that smoothing reaches past it.
  void clipAround(const Rect& area);

  /// These two replace the pixels inside the clip rather than paint over them.
  void clear(Color color = kTransparent);
  void copy(const Bitmap& source);

  void fillRect(const Rect& rect, const Fill& fill, double cornerRadius = 0, Look look = {});
  void strokeRect(const Rect& rect, Color color, double width, double cornerRadius = 0);
  void fillDisc(Point centre, double radius, const Fill& fill);
  /// Lines have round ends and corners, so one without length is a dot.
  void drawLine(Point from, Point to, double width, const Fill& fill, Look look = {});
  void drawPath(std::span<const Point> points, double width, const Fill& fill, Look look = {});

  /// Stretches a bitmap over `to`, from a smoothly scaled copy: for sprites and tinted stamps.
  Keepsake drawBitmap(const Bitmap& bitmap, const Rect& to, const BitmapStyle& style = {});
  /// Where a bitmap that has been drawn, stretched over `to`, lets nothing through.
  static Rect opaquePartOf(const Keepsake& drawn, const Rect& to);
  /// `drawBitmap` without a copy, for a bitmap that keeps changing or is already of the right size.
  /// A `steady` one is not drawn on while it is shown, as a label.
  void drawDirectly(const Bitmap& bitmap, const Rect& to, double alpha = 1, bool steady = false);

  /// What is drawn between these two shows through the white of `mask`, a bitmap whose centre
  /// `placement` takes to its place.
  void beginMask();
  void endMask(const Bitmap& mask, const Matrix& placement);

  /// The pixels to a unit that a prepared picture should have here. It moves in steps, so that
  /// something which is being zoomed need not be prepared again for each frame.
  Point preparedScale() const;
  Context& context() const { return *context_; }

 private:
  std::unique_ptr<Context> context_;
};

}  // namespace quibbel
