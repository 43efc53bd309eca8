// What the data services set off in the layers above them.
#pragma once

#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/display_object.h"

namespace quibbel {

class DataHost {
 public:
  virtual ~DataHost() = default;

  virtual bool isInLoadingScene() const = 0;
  /// Removes the current scene, even the loading scene, and enters that afresh.
  virtual void restartAtLoadingScene() = 0;

  /// Each of these does nothing while its screens are not open.
  virtual void closePublicChat() = 0;
  /// Redraws the hub's friends badge and the unread badges of the friends panel.
  virtual void redrawUnreadBadges() = 0;
  virtual void rebuildTurnList() = 0;

  /// Covers the screen with a veil, an English text in translation and the busy indicator. The
  /// answer takes them away again.
  virtual Callback showNotice(std::string_view text) = 0;
  /// Opens the message box with an English text in translation.
  virtual void showMessage(std::string_view text) = 0;
  virtual DisplayObject newAtlasImage(const Group& parent, std::string_view atlas,
                                      std::string_view frame) = 0;
};

}  // namespace quibbel
