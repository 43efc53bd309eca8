/*
 * Writes each picture to a numbered PNG and keeps a small copy, from which numbered contact sheets
 * are laid out at the end. Both stopAt and direct calls to add end up in add, so the two kinds of
 * picture share one numbering.
 */
#include "tools/gallery/album.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/paint/painter.h"

namespace quibbel::gallery {
namespace {

constexpr int kThumbnailHeight = 700;
constexpr int kColumns = 5;
constexpr int kPerSheet = 2 * kColumns;
constexpr int kGap = 10;

void write(const std::string& path, const Bitmap& picture) {
  std::ofstream file(path, std::ios::binary);
  // A failed open also leaves the stream in a failed state, so this one test covers opening and
  // writing.
  if (!(file << picture.encodePng())) throw std::runtime_error("cannot write " + path);
}

std::shared_ptr<Bitmap> thumbnailOf(const Bitmap& picture) {
  // The smaller ratio makes the longer side 700: a 350 by 200 picture gets min(3.5, 2) = 2 and
  // becomes 700 by 400.
  const double scale = std::min(static_cast<double>(kThumbnailHeight) / picture.height(),
                                static_cast<double>(kThumbnailHeight) / picture.width());
  const Size size = picture.size() * scale;
  auto small = Bitmap::blank(static_cast<int>(size.width), static_cast<int>(size.height));
  Painter(*small).drawBitmap(picture, {0, 0, size.width, size.height});
  return small;
}

std::shared_ptr<Bitmap> contactSheet(std::span<const Shot> shots) {
  int cell = 0;
  for (const Shot& shot : shots) cell = std::max(cell, shot.thumbnail->width() + kGap);
  const int count = static_cast<int>(shots.size());
  // Rounds up, so 7 shots take (7 + 4) / 5 = 2 rows, and shot 6 lands in row 1, column 1.
  const int rows = (count + kColumns - 1) / kColumns;
  auto sheet = Bitmap::blank(std::min(count, kColumns) * cell + kGap,
                             rows * (kThumbnailHeight + kGap) + kGap);
  Painter painter(*sheet);
  painter.clear(kWhite);
  for (int i = 0; i < count; ++i) {
    const Bitmap& thumbnail = *shots[i].thumbnail;
    const int row = i / kColumns;
    painter.drawDirectly(thumbnail, {.x = 1.0 * (i % kColumns) * cell + kGap,
                                     .y = 1.0 * row * (kThumbnailHeight + kGap) + kGap,
                                     .width = thumbnail.size().width,
                                     .height = thumbnail.size().height});
  }
  return sheet;
}

}  // namespace

void Album::stopAt(test::Player& player, const std::string& name) { add(name, *player.picture()); }

void Album::add(const std::string& name, const Bitmap& picture) {
  // The number comes from the count before the push, so the first file is 01, and repeated names
  // still get different paths.
  write(fmt::format("{}-{:02}-{}.png", prefix_, shots_.size() + 1, name), picture);
  shots_.push_back({name, thumbnailOf(picture)});
}

void Album::writeContactSheets() const {
  for (std::size_t first = 0; first < shots_.size(); first += kPerSheet) {
    // The last sheet may be short: 23 shots give sheets of 10, 10 and 3. With no shots, no sheet
    // is written.
    const auto shots =
        std::span(shots_).subspan(first, std::min<std::size_t>(kPerSheet, shots_.size() - first));
    const auto path = fmt::format("{}-sheet{}.png", prefix_, first / kPerSheet + 1);
    write(path, *contactSheet(shots));
    fmt::print("{}:", path);
    for (const Shot& shot : shots) fmt::print(" {}", shot.name);
    fmt::print("\n");
  }
}

}  // namespace quibbel::gallery
