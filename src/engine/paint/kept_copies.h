// Copies of pictures, and masks, kept ready as they lie on the window, for those that are drawn in
// the same place again and again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/paint/raster.h"
#include "engine/paint/surface.h"

namespace quibbel {

/// Starts a frame: a picture is kept ready for a place only once it has lain there in an earlier
/// one, however many parts of the window a frame is painted in.
void startFrameOfCopies();
std::uint64_t frameOfCopies();

/// The entry that `picture` keeps under `key` for the placing that `fresh` names, once that placing
/// has been asked for in an earlier frame. The first time it is only noted, so that one that moves
/// costs nothing; the oldest note makes way past `most` of them.
template <class Entry, class Same>
Entry* seenBefore(const Pixels& picture, const cairo_user_data_key_t& key, std::size_t most,
                  Entry fresh, Same same) {
  using Noted = std::pair<std::uint64_t, Entry>;
  auto* entries = static_cast<std::vector<Noted>*>(keptWith(picture, key));
  if (!entries) {
    const auto made = std::make_shared<std::vector<Noted>>();
    if (!keepWith(picture, key, made)) return nullptr;
    entries = made.get();
  }
  const auto known =
      std::ranges::find_if(*entries, [&](const Noted& entry) { return same(entry.second, fresh); });
  if (known != entries->end()) return known->first < frameOfCopies() ? &known->second : nullptr;
  if (entries->size() >= most) entries->erase(entries->begin());
  entries->emplace_back(frameOfCopies(), std::move(fresh));
  return nullptr;
}

/// A zoomed or turned picture as it lies on the target, once it has been drawn in the same place in
/// two frames; otherwise nothing.
Pixels placedCopy(const Pixels& picture, const Matrix& placement, Edge edge, const Rect& area);
/// For a picture that is about to be drawn on.
void forgetPlacedCopiesOf(const Pixels& picture);
/// The pixels of all the placed copies that this thread keeps.
double pixelsInPlacedCopies();

}  // namespace quibbel
