// What the three sections of the profile screen hold. Each is drawn over its base, in that base's
// group, and ends with it.
#pragma once

#include <string>
#include <vector>

#include "core/screen.h"
#include "engine/widgets/scroll_view.h"
#include "ui/factories.h"

namespace quibbel::menu {

/// How a picture lies in its slot.
inline constexpr double kPictureShare = 0.9;
inline constexpr const char* kPictureMask = "images/mask/statscreenmask2.jpg";

class Section : public Screen {
 public:
  Section(Config& config, const Image& base);

 protected:
  /// A row that scrolls sideways across the section.
  ScrollView addRow();
  /// A text in place of a row's cells.
  void addEmptyText(const std::string& text, double fontSize, double width);
  Button addCellButton(const Group& cell, const std::string& art, const std::string& label,
                       double y, std::string_view sound, Callback onRelease);

  Texture atlas_;
  /// The part of the base below its title.
  Rect area_;
};

class StatsSection : public Section {
 public:
  StatsSection(Config& config, const Image& base);
};

/// The owned avatars and then the owned frames, the newest of each first.
class CustomizeSection : public Section {
 public:
  CustomizeSection(Config& config, const Image& base, Callback onAvatarChanged);

 private:
  struct Item {
    std::string id;
    bool isFrame = false;
  };
  struct Cell {
    Item item;
    Button select;
    Image tick;
  };

  std::vector<Item> ownedItems() const;
  void addCell(const Group& cell, const Item& item);
  /// Ticks the avatar and the frame that are stored.
  void showTicks();
  void select(const Item& item);

  Callback onAvatarChanged_;
  std::vector<Cell> cells_;
};

class DrawingsSection : public Section {
 public:
  DrawingsSection(Config& config, const Image& base);

 private:
  void addCell(const Group& cell, const std::string& file, int order);
};

}  // namespace quibbel::menu
