// The pieces that the friends panel, the private chat and the invitation pop-up are drawn on.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"

namespace quibbel::social {

inline constexpr double kWellMargin = 24;

struct Sheet {
  /// The title bar, and the rest below it.
  Rect bar;
  Rect body;
};

/// A veil that swallows touches, and ends the typing when one lifts.
void addTypingVeil(Config& config, const Group& parent, double alpha);
/// Veils the screen, and fills it from the banner down to the hub's `tab` with a sheet. The banner
/// and the tabs stay in front.
Sheet addSheet(Config& config, const Group& parent, const DisplayObject& tab,
               std::string_view barFrame);
/// The darker ground of a list, a margin inside `area`. Answers the room in it.
Rect addWell(Config& config, const Group& parent, std::string_view frame, const Rect& area);

/// "Share Link", which opens the share sheet and reports `event`.
DisplayObject addShareButton(Component& screen, const Group& parent, Point at, std::string event);
/// The strip with an English text and that button.
void addShareStrip(Component& screen, const Group& parent, Point at, const std::string& text,
                   std::string event);

}  // namespace quibbel::social
