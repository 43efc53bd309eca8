// Work on pixels for which the drawing library has no quick way.
#pragma once

#include "engine/paint/surface.h"

namespace quibbel {

/// The least pixel that hides what lies under it.
constexpr std::uint32_t kOpaque = 0xFF000000;

bool hasAlpha(const Pixels& picture);

/// Brings pixels as a file has them into the form in which they are drawn.
void multiplyByAlpha(const Pixels& picture);

/// A large rectangle of opaque pixels around the picture's centre; empty when there is none. It is
/// looked for once, until `forgetShapeOf`.
Rect opaqueAreaOf(const Pixels& picture);

/// Forgets what was found of a picture's shape, for one that is about to be drawn on.
void forgetShapeOf(const Pixels& picture);

/// What lies beyond a picture's last pixels: more of the same, or nothing.
enum class Edge { extended, fading };

/// Lays a zoomed or turned picture over the whole pixels of `clip`, mixing each colour from the
/// four pixels around its place. That is too coarse for a picture that is much reduced. Only a
/// picture with an alpha channel can have a fading edge.
void blendSmoothly(const Pixels& target, const Rect& clip, const Pixels& picture,
                   const Matrix& placement, Edge edge, double alpha = 1);
/// What `blendSmoothly` would lay over `area` of an empty target, as a picture of that size.
Pixels smoothlyPlaced(const Pixels& picture, const Matrix& placement, Edge edge, const Rect& area);
/// Lays a picture with an alpha channel, whose first pixel lies at `at`, over the whole pixels of
/// `clip`.
void blendPicture(const Pixels& target, const Rect& clip, const Pixels& picture, Point at,
                  double alpha = 1);
/// Lays a colour over the whole pixels of `clip`.
void blendColour(const Pixels& target, const Rect& clip, Color color);

}  // namespace quibbel
