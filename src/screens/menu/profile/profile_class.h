// The profile screen: a panel over the main menu with the player's name and picture, statistics,
// avatars and frames to choose from, and saved drawings to share.
#pragma once

#include <memory>

#include "core/screen.h"
#include "ui/factories.h"

namespace quibbel {

class profileClass : public Screen {
 public:
  /// Draws nothing before `create`.
  static std::shared_ptr<profileClass> new_(Config& config, const Group& group);
  static std::shared_ptr<profileClass> getInstance(Config& config);
  static void removeLive(Config& config);

  profileClass(Config& config, const Group& group);

  void create();
  void remove() { close(); }
  /// Redraws the header's picture.
  void createProfile();
  // Each of these fills its section afresh.
  void createAvathars();
  void createStats();
  void createShareDrawings();
  /// Shows the stored coins, here and in the main menu's top bar.
  void updateCoinsCount();

 private:
  void onClose() override;

  /// These three answer where the next region begins.
  double addPanel();
  double addHeader(double top);
  double addLoginButton(double top);
  void addName(Point at);
  Text addCounter(std::string_view frame, Point at, int count);
  TextButton addButton(const std::string& art, const std::string& label, Point at,
                       std::string_view sound, Callback onRelease);

  void createBases(const Group& parent, double top, double gap);
  void createScrollView(double top);
  void fillSections();

  void openShop();
  void openSettings();

  Texture atlas_;
  Group profileGroup_;
  Image pictureSlot_;
  Group picture_;
  Text coinsCount_;
  Button settings_;
  Image statsbase_;
  Image avatharbase_;
  Image drawingbase_;
  Group statsGroup_;
  Group avatharGroup_;
  Group drawingGroup_;
};

}  // namespace quibbel
