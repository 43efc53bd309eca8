/*
 * Reads colour texts into channels from 0 to 1 and derives lighter, brighter and darker shades
 * from them. Parsing takes marks off the end one at a time and recurses on what is left, so
 * adjustments apply from left to right on top of a palette name or a hex value.
 */
#include "tools/asset_builder/colour.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "tools/asset_builder/manifest.h"

namespace quibbel::assets {
namespace {

constexpr std::pair<std::string_view, unsigned> kPalette[] = {
    {"ink", 0x2B2250},    {"deep", 0x3B2A8C},  {"grape", 0x6C4DF0}, {"lilac", 0xE9E3FF},
    {"paper", 0xFFF9EE},  {"sun", 0xFFB627},   {"mint", 0x22B573},  {"sky", 0x2F9BF0},
    {"amber", 0xE8890C},  {"coral", 0xF2545B}, {"white", 0xFFFFFF}, {"black", 0x000000},
    {"slate", 0x8F89AD},  {"cream", 0xFFE9A8}, {"pink", 0xF472B6},  {"silver", 0xA9B4C6},
    {"bronze", 0xD4874E}, {"teal", 0x19B8BE},  {"night", 0x1B1440}};

Colour fromRgb(unsigned rgb) {
  return {(rgb >> 16) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

Colour baseColour(std::string_view text) {
  if (text == "none") return {.alpha = 0};
  for (const auto& [name, rgb] : kPalette) {
    if (name == text) return fromRgb(rgb);
  }
  unsigned rgb = 0;
  const char* end = text.data() + text.size();
  // Six digits keep the value within 24 bits, as fromRgb needs for its red channel. A bad digit
  // stops the reading before the end, so "#12G456" is refused.
  if (text.size() != 7 || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
  }
  return fromRgb(rgb);
}

Colour mix(const Colour& from, const Colour& to, double share) {
  // Opacity comes from the first colour alone, so shading a translucent colour keeps it
  // translucent.
  return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
          std::lerp(from.blue, to.blue, share), from.alpha};
}

}  // namespace

Colour Colour::parse(std::string_view text) {
  // "sun-20@50" splits at the "@": "sun-20" is parsed first, as sun darkened by 0.2, and then gets
  // an opacity of 0.5.
  const auto at = text.find_last_of("+-@");
  if (at == text.npos) return baseColour(text);
  const Colour base = parse(text.substr(0, at));
  const double share = parseNumber(text.substr(at + 1)) / 100;
  if (text[at] == '@') return base.withAlpha(share);
  return text[at] == '+' ? base.lighter(share) : base.darker(share);
}

Colour Colour::lighter(double share) const { return mix(*this, fromRgb(0xFFFFFF), share); }

Colour Colour::brighter(double share) const {
  const auto lift = [&](double channel) {
    // With a share of 0.2, a channel of 0.5 becomes 0.65 and one of 0 becomes 0.05.
    return std::min(1.0, channel * (1 + share) + share / 4);
  };
  return {lift(red), lift(green), lift(blue), alpha};
}

Colour Colour::darker(double share) const { return mix(*this, fromRgb(0x1A0F33), share); }

std::string Colour::hex() const {
  // Opacity is left out.
  return fmt::format("#{:02X}{:02X}{:02X}", std::lround(red * 255), std::lround(green * 255),
                     std::lround(blue * 255));
}

}  // namespace quibbel::assets
