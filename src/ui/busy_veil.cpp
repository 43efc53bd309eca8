/*
 * Stacks a veil, a spinner and a caption in one new group on the stage root, so the returned group
 * is the single handle for all three.
 */
#include "ui/busy_veil.h"

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "ui/factories.h"
#include "ui/spinner_class.h"

namespace quibbel {
namespace {

constexpr Point kCaptionOffset{0, 220};

}  // namespace

Group newBusyVeil(Config& config, const BusyVeilParams& params) {
  const Stage& stage = config.engine.stage();
  Group group = newGroup(stage.root());
  // The veil goes in first, because later additions to the group lie above it.
  newVeil(config, group, params.alpha);
  spinnerClass::new_(config, {.group = group, .nomask = true});
  newText(config, group,
          {.text = params.text,
           .at = stage.centre() + kCaptionOffset,
           .fontSize = params.fontSize,
           .dontTransalte = params.dontTransalte});
  return group;
}

}  // namespace quibbel
