/*
 * Builds the two mode tiles from one base that picks the looping animation, and lays translated
 * captions over each skeleton. Caption positions are measured from the skeleton's origin, so they
 * follow a caller's choice of place, and they sit slightly lower on a selected tile.
 */
#include "ui/effects/mode_buttons.h"

#include "ui/factories.h"

namespace quibbel {
namespace {

constexpr double kTileScale = 0.8;
constexpr double kCaptionX = 10;

}  // namespace

ModeButton::ModeButton(Config& config, const effectParams& params, const std::string& name,
                       const std::string& folder)
    : Effect(config, params, {.name = name, .folder = folder, .scale = kTileScale}) {
  // The animation names are put together from `name`: a selected "realtime" tile plays
  // "idle_realtime" once and then loops "active_realtime". A tile that is not selected loops the
  // idle one.
  if (params.playReal) {
    playAfter("idle_" + name, {.animation = "active_" + name, .loop = true});
  } else {
    skeleton().playAnimation({.animation = "idle_" + name, .loop = true});
  }
}

std::shared_ptr<realtimeAnim> realtimeAnim::getInstance(Config& config) {
  return config.ui.instance<realtimeAnim>();
}

realtimeAnim::realtimeAnim(Config& config, const effectParams& params)
    : ModeButton(config, params, "realtime", "realtimeAnim") {
  // The Japanese factor here comes on top of the one in `newText`: 40 * 0.9 * 0.7 gives 25.2.
  newText(config, group_,
          {.text = "Realtime",
           .at = origin() + Point{kCaptionX, params.playReal ? 60.0 : 50.0},
           .fontSize = 40 * (isLanguage("ja") ? 0.9 : 1),
           .maxWidth = 150});
}

std::shared_ptr<turnBasedAnim> turnBasedAnim::getInstance(Config& config) {
  return config.ui.instance<turnBasedAnim>();
}

turnBasedAnim::turnBasedAnim(Config& config, const effectParams& params)
    : ModeButton(config, params, "turnbased", "turnBasedAnim") {
  const Text title = newText(config, group_,
                             {.text = "Turn Based",
                              .at = origin() + Point{kCaptionX, params.playReal ? 45.0 : 40.0},
                              .fontSize = 35,
                              .maxWidth = 210});
  // Starts at the title's own position and is moved down once both heights are known. With heights
  // of 40 and 30 it moves 35 - 5 = 30, or 22 in German.
  const Text players = newText(
      config, group_, {.text = "1vs1", .at = title.position(), .fontSize = 30, .maxWidth = 200});
  // In German the second caption sits a little higher.
  players.moveBy({0, (title.height() + players.height()) / 2 - 5 - (isLanguage("de") ? 8 : 0)});
}

}  // namespace quibbel
