// The extend-time button, which each player of a real-time game can try once in a turn.
#pragma once

#include <functional>

#include "core/screen.h"
#include "screens/game/aid_button.h"

namespace quibbel::game {

struct TimeExtensionParams {
  AidPlace place;
  Texture atlas;
  /// Sends the draw event that asks for more time.
  std::function<void(bool useFreeExtend)> send;
};

class TimeExtension : public Screen {
 public:
  TimeExtension(Config& config, const TimeExtensionParams& params);

  /// Greys the button for the rest of the turn.
  void markTried();
  bool wasTried() const { return tried_; }
  void stopSelling() { button_.showGreyed(false); }

  const AidButton& button() const { return button_; }

 private:
  int freeExtensions() const;
  void press();
  void buy(bool free);

  std::function<void(bool)> send_;
  AidButton button_;
  bool tried_ = false;
};

}  // namespace quibbel::game
