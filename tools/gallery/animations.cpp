/*
 * Pictures the overlays that end a round, then draws every skeleton animation longer than a moment
 * as a strip of still poses. The overlays are opened in a player's interface and shot like any
 * other stop. The strips are built on that player's stage, captured with a snapshot and handed
 * straight to the tour.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "core/translations.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/scene/shape.h"
#include "engine/scene/stage.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "tools/gallery/tours.h"
#include "ui/effects/word_guess_anim.h"
#include "ui/palette.h"

namespace quibbel::gallery {
namespace {

constexpr int kPoses = 8;
constexpr double kCell = 240;
constexpr double kCaptionHeight = 44;

/// The box that holds the skeleton in each of the poses.
Rect extentOf(Skeleton& skeleton, const std::vector<Pose>& poses) {
  Rect extent;
  for (const Pose& pose : poses) {
    // The bounds follow the pose last drawn, so they have to be read after each draw.
    skeleton.draw(pose);
    extent = extent.united(skeleton.group().bounds());
  }
  return extent;
}

void addStrip(const Group& row, const std::shared_ptr<const SkeletonData>& data,
              const SkeletonData::Animation& animation) {
  std::vector<Pose> poses;
  poses.reserve(kPoses);
  for (int i = 0; i < kPoses; ++i) {
    // Samples the middle of eight equal slices: an animation of 1.6 is posed at 0.1, 0.3 and so on
    // up to 1.5.
    poses.push_back(data->poseAt(animation, animation.duration * (i + 0.5) / kPoses, false));
  }
  Skeleton gauge(data, row);
  const Rect extent = extentOf(gauge, poses);
  // The gauge was drawn into the row only to be measured, and would show up in the picture if it
  // stayed.
  gauge.group().remove();

  // One scale serves the whole strip, so the poses stay comparable. An extent of 480 by 300 is
  // halved, while a small one is not enlarged.
  const double scale = std::min(1.0, kCell / std::max(extent.width, extent.height));
  for (int i = 0; i < kPoses; ++i) {
    Skeleton skeleton(data, row, {scale, scale});
    // Puts the centre of the shared extent, not of the single pose, in the middle of the cell, so
    // movement between poses stays visible.
    skeleton.group().setPosition(Point{(i + 0.5) * kCell, kCell / 2} - extent.centre() * scale);
    skeleton.draw(poses[i]);
  }
}

/// A row of poses for each animation that moves.
std::shared_ptr<Bitmap> drawStrips(Stage& stage, const std::shared_ptr<const SkeletonData>& data) {
  const Group sheet = newGroup(stage.root());
  double y = 0;
  for (const auto& [name, animation] : data->animations) {
    if (animation.duration < 0.1) continue;
    newRect(sheet, {.at = {0, y},
                    .size = {kPoses * kCell, kCaptionHeight + kCell},
                    .fill = kDeep,
                    .anchor = kAnchorTopLeft});
    newLabel(sheet, {.text = name, .at = {12, y + 4}, .fontSize = 28, .anchor = kAnchorTopLeft});
    addStrip(newGroup(sheet, {0, y + kCaptionHeight}), data, animation);
    y += kCaptionHeight + kCell;
  }
  auto picture = stage.snapshot(sheet);
  // Clears the stage for the next skeleton, once the snapshot has been taken.
  sheet.remove();
  return picture;
}

void addStrips(Tour& tour, Engine& engine) {
  const std::filesystem::recursive_directory_iterator found(
      engine.assets().path("images/spine_assets"));
  // Directory iteration has no fixed order, so the set sorts the paths and keeps the picture
  // numbers steady between runs.
  for (const auto& file : std::set<std::filesystem::path>(begin(found), end(found))) {
    if (file.extension() != ".atlas") continue;
    // Keeps only the last folder name, so an atlas must lie exactly one folder below spine_assets.
    const auto folder = "images/spine_assets" / file.parent_path().filename() / "";
    const auto data = loadSkeleton(engine.assets(), folder, file.stem());
    tour.add(file.stem(), *drawStrips(engine.stage(), data));
  }
}

void shootRoundResults(Tour& tour, test::Player& player) {
  std::pair<const char*, wordGuessParams> outcomes[] = {{"you-guessed", {.isGuessed = true}},
                                                        {"drawing-guessed", {.isDrawer = true}},
                                                        {"time-up", {.timeUp = true}},
                                                        {"not-guessed", {.notGuessed = true}},
                                                        {"too-late", {}}};
  for (auto& [name, params] : outcomes) {
    params.word = player.config().class_.TRANSLATIONS->getWord("house");
    const auto overlay = player.config().ui.open<wordGuessAnim>(params);
    tour.shoot(player, name, 1500);
    // Without this the next outcome would open on top of this one.
    overlay->removeSelf();
  }
}

}  // namespace

void tourAnimations(Tour& tour) {
  test::Player& player = tour.world.addPlayer();
  shootRoundResults(tour, player);
  addStrips(tour, player.engine());
}

}  // namespace quibbel::gallery
