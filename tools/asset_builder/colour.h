// The game's palette, and colours as the manifests write them.
#pragma once

#include <string>
#include <string_view>

namespace quibbel::assets {

struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  /// Reads a palette name or #RRGGBB, then perhaps "+20" (lighter) or "-20" (darker), then perhaps
  /// "@50" (opacity), all in percent.
  static Colour parse(std::string_view text);

  Colour lighter(double share) const;
  /// Adds light without washing the colour out, as `lighter` does.
  Colour brighter(double share) const;
  /// Shades lean towards the ink colour rather than black, which keeps them from looking muddy.
  Colour darker(double share) const;
  Colour withAlpha(double opacity) const { return {red, green, blue, opacity}; }
  std::string hex() const;
};

}  // namespace quibbel::assets
