#include "engine/paint/kept_copies.h"

#include <cstdint>
#include <optional>

namespace quibbel {
namespace {

// A zoomed or turned picture is kept as it lies on the target only up to this many pixels, and in
// this many places at once, for a picture that is shown several times. All copies together hold no
// more than the budget, about two full windows: enough for a canvas and its highlighter layer.
constexpr double kLargestPlacedCopy = 1.5e6;
constexpr std::size_t kPlacedCopiesKept = 8;
constexpr double kPlacedCopiesBudget = 4.5e6;
constexpr cairo_user_data_key_t kPlacedCopiesKey{};
/// A copy goes once this many frames that drew turned or zoomed pictures have passed without it, so
/// that those of pictures which have left the window, such as each busy indicator in its turn, do
/// not stay until the budget is full.
constexpr std::uint64_t kFramesUnusedKept = 30;

/// A zoomed or turned picture as it lies on the target.
struct KeptCopy {
  Pixels pixels;
  /// When it was last drawn, on a clock that ticks each time that any copy is asked for.
  std::uint64_t lastUse = 0;
  /// The last of the frames that asked for copies in which it was drawn.
  std::uint64_t lastFrame = 0;
};

/// The copy of a picture for one place, once the picture has been drawn there in two frames: one
/// that moves gains nothing.
struct PlacedCopy {
  Matrix placement;
  Rect area;
  std::weak_ptr<KeptCopy> kept;
  /// When a copy was last wanted and found no room.
  std::optional<std::uint64_t> refused;
};

/// Holds the copies, so that all of them together stay within a budget however many pictures keep
/// one. When more are on show than the budget holds, those that were made first stay, and the rest
/// are drawn as they are: making each in turn again would cost more than keeping none.
class PlacedCopies {
 public:
  Pixels use(PlacedCopy& wanted, const Pixels& picture, Edge edge) {
    ++clock_;
    if (frameOfCopies() != frameSeen_) {
      frameSeen_ = frameOfCopies();
      ++frames_;
      forgetUnused();
    }
    if (const auto known = wanted.kept.lock()) {
      known->lastUse = clock_;
      known->lastFrame = frames_;
      return known->pixels;
    }
    const double size = wanted.area.width * wanted.area.height;
    if (!makeRoom(size, wanted.refused)) {
      wanted.refused = clock_;
      return nullptr;
    }
    const auto made = std::make_shared<KeptCopy>(
        KeptCopy{smoothlyPlaced(picture, wanted.placement, edge, wanted.area), clock_, frames_});
    kept_.push_back(made);
    pixels_ += size;
    wanted = {wanted.placement, wanted.area, made, std::nullopt};
    return made->pixels;
  }

  double pixels() const { return pixels_; }

 private:
  // Only a copy that has not been drawn since the newcomer was last refused has left the screen.
  bool makeRoom(double size, std::optional<std::uint64_t> refused) {
    while (pixels_ + size > kPlacedCopiesBudget && !kept_.empty()) {
      const auto oldest = std::ranges::min_element(
          kept_, {}, [](const std::shared_ptr<KeptCopy>& copy) { return copy->lastUse; });
      if (!refused || (*oldest)->lastUse > *refused) return false;
      pixels_ -= pixelsOf(**oldest);
      kept_.erase(oldest);
    }
    return true;
  }

  void forgetUnused() {
    std::erase_if(kept_, [this](const std::shared_ptr<KeptCopy>& copy) {
      if (copy->lastFrame + kFramesUnusedKept >= frames_) return false;
      pixels_ -= pixelsOf(*copy);
      return true;
    });
  }

  static double pixelsOf(const KeptCopy& copy) {
    return sizeOf(copy.pixels).width * sizeOf(copy.pixels).height;
  }

  std::vector<std::shared_ptr<KeptCopy>> kept_;
  double pixels_ = 0;
  std::uint64_t clock_ = 0;
  std::uint64_t frameSeen_ = 0;
  std::uint64_t frames_ = 0;
};

PlacedCopies& placedCopies() {
  thread_local PlacedCopies copies;
  return copies;
}

std::uint64_t& frame() {
  // Painting happens on one thread, but nothing stops another from drawing into a picture of its
  // own.
  thread_local std::uint64_t counted = 0;
  return counted;
}

}  // namespace

void startFrameOfCopies() { ++frame(); }

std::uint64_t frameOfCopies() { return frame(); }

Pixels placedCopy(const Pixels& picture, const Matrix& placement, Edge edge, const Rect& area) {
  if (area.width * area.height > kLargestPlacedCopy) return nullptr;
  PlacedCopy* known = seenBefore(
      picture, kPlacedCopiesKey, kPlacedCopiesKept, PlacedCopy{placement, area, {}, std::nullopt},
      [](const PlacedCopy& one, const PlacedCopy& other) {
        return one.placement == other.placement && one.area == other.area;
      });
  if (!known) return nullptr;
  return placedCopies().use(*known, picture, edge);
}

double pixelsInPlacedCopies() { return placedCopies().pixels(); }

void forgetPlacedCopiesOf(const Pixels& picture) {
  cairo_surface_set_user_data(picture.get(), &kPlacedCopiesKey, nullptr, nullptr);
}

}  // namespace quibbel
