// What a player without company sees in place of the party's chat: how to invite somebody, or that
// one must sign in first, with a hand that points at the button.
#pragma once

#include "core/screen.h"

namespace quibbel::party {

class Hint : public Screen {
 public:
  Hint(Config& config, const Group& parent, Rect area, Callback onAddMore);

 private:
  DisplayObject addLoginButton(Point at);
  void rock(const DisplayObject& hand, double delay);
};

}  // namespace quibbel::party
