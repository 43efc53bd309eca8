// The top of the main menu: the strip reserved for the banner, and under it the bar with the
// player's picture, trophies, level, coins and power-ups.
#pragma once

#include "core/screen.h"
#include "ui/factories.h"

namespace quibbel::menu {

struct TopBarActions {
  Callback openProfile;
  Callback openShop;
};

class TopBar : public Component {
 public:
  TopBar(Config& config, Screen& panel, TopBarActions actions);

  /// Draws the player's picture afresh.
  void createProfile();
  void updateCoinCount(bool withAnimation);
  /// Brings the bar, and then the strip, in front of what has opened in the panel.
  void toFront() const;

  Group commonAssestsGroup;
  Group adBarGroup;
  Image adSpace;
  Image topBar;
  /// The line of the picture's centre, before any shift for a notch.
  double topBarY = 0;
  Image heartBase;
  Text heartCountTxt;
  Image coinBase;
  Text coinTxt;
  Button shopPlusLives;
  Button shopPlusBtn;

 private:
  void addStrips();
  void addPictureSlot();
  void addCounters();
  void addLevel();
  Image addFullWidth(const Group& parent, std::string_view frame, double y);
  Text addNumber(const Image& base, int number, double fontSize, double japaneseSize);
  Button addPlus(const Image& base);

  TopBarActions actions_;
  Texture atlas_;
  double rowY_ = 0;
  Image slot_;
  Group portrait_;
};

}  // namespace quibbel::menu
