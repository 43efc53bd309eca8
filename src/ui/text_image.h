// Lays texts and ready objects out from left to right, wraps them, and centres the whole on a
// point.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/text/text.h"

namespace quibbel {

class Config;

struct LinePiece {
  std::variant<std::string, DisplayObject> content;
  /// For a text.
  Color color = kBlack;
};

struct textLineParams {
  /// The top level of the stage unless given.
  std::optional<Group> parent;
  std::vector<LinePiece> texts;
  Point at;
  /// Where a row wraps, and the box width of every text.
  double width = 1000;
  double fontSize = 30;
  Align align = Align::centre;
};

class textImage {
 public:
  static textImage newText(Config& config, const textLineParams& params);

  /// Puts a black text in the place of piece `index`, counted from 1. No other piece moves.
  void changeToText(int index, std::string ch);
  /// Centres the line on `y` and brings it to the front.
  void setGroupPosY(double y) const;
  void destroy() const { group_.remove(); }

  const Group& group() const { return group_; }
  const std::vector<DisplayObject>& objs() const { return objs_; }

 private:
  DisplayObject addPiece(const LinePiece& piece, const textLineParams& params) const;

  Config* config_ = nullptr;
  Group group_;
  std::vector<DisplayObject> objs_;
};

}  // namespace quibbel
