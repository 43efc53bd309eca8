// What the desktop shows over the app: full-screen covers, and cards with a row of buttons. They
// are drawn from plain shapes, so they work whatever state the app and its assets are in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/shape.h"
#include "engine/text/text.h"
#include "engine/time/owner.h"

namespace quibbel {

class Engine;

namespace system_colors {
inline constexpr Color kInk = Color::hex(0x2B2250);
inline constexpr Color kDeep = Color::hex(0x3B2A8C);
inline constexpr Color kGrape = Color::hex(0x6C4DF0);
inline constexpr Color kLilac = Color::hex(0xE9E3FF);
inline constexpr Color kPaper = Color::hex(0xFFF9EE);
inline constexpr Color kSun = Color::hex(0xFFB627);
inline constexpr Color kMint = Color::hex(0x22B573);
inline constexpr Color kSky = Color::hex(0x2F9BF0);
inline constexpr Color kCoral = Color::hex(0xF2545B);
}  // namespace system_colors

/// A line or paragraph on a card, which may be followed by a quotation in a tinted box.
struct CardSection {
  std::string text;
  std::string quotation;
};

struct CardParams {
  std::string title;
  std::shared_ptr<const Bitmap> picture;
  std::vector<CardSection> sections;
  /// The last is the main one, for which the back key stands too.
  std::vector<std::string> buttons;
  std::function<void(int)> onClose;
};

struct SystemButtonParams {
  std::string label;
  Point at;
  Size size;
  Color color;
  Callback onRelease;
};

class SystemLayer : public Owner {
 public:
  /// `font` is a font file as named among the assets.
  SystemLayer(Engine& engine, std::string font);

  /// A group, centred on the stage, over a backdrop that keeps touches and typing from the app.
  /// It stays until it is removed; meanwhile the back key calls `onBack`.
  Group cover(Color backdrop, Callback onBack);
  void showCard(const CardParams& card);
  /// Answers whether something here took the back key.
  bool back();

  Text addLabel(const Group& parent, LabelParams params) const;
  Group addButton(const Group& parent, const SystemButtonParams& params) const;

 private:
  struct Cover {
    Group group;
    Callback onBack;
  };

  // Each of these adds to the card from `y` downwards, and answers where it ended.
  double addPicture(const Group& card, std::shared_ptr<const Bitmap> picture, double y) const;
  double addSection(const Group& card, const CardSection& section, double y) const;
  double addButtons(const Group& card, const std::vector<std::string>& labels,
                    const std::function<void(int)>& choose, double y) const;
  void addTitle(const Group& card, const std::string& title) const;

  Engine& engine_;
  std::string font_;
  std::vector<Cover> covers_;
};

}  // namespace quibbel
