/*
 * Writes draw events as JSON and reads them from a draw code of fixed columns. Columns 1 to 3 are
 * the begin, move and end flags, 4 and 5 the action, 6 and 7 the tool or pack, 8 the choice, 9 to
 * 13 x and 14 to 18 y. So 100000000012000-45 is a stroke that begins at (120, -45).
 */
#include "screens/game/canvas/draw_event.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quibbel {
namespace {

/// Positions are counted from 1, and what lies past the end of the code is empty.
std::string_view field(std::string_view code, std::size_t first, std::size_t last) {
  // Without the clamp, `substr` would throw for a start past the end of a short code.
  return code.substr(std::min(first - 1, code.size()), last - first + 1);
}

std::optional<std::string> idIn(std::string_view text) {
  return text == "00" ? std::nullopt : std::optional<std::string>(text);
}

std::optional<int> choiceIn(std::string_view text) {
  if (text.empty() || text[0] < '1' || text[0] > '9') return std::nullopt;
  return text[0] - '0';
}

/// The minus sign may stand before or after the padding zeros.
std::optional<double> coordinateIn(std::string_view text) {
  // For text of zeros alone the search finds nothing, the clamp removes it all, and the result is
  // 0. 00-45 becomes -45 here, while -0045 is left to the parser.
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
  if (text.empty()) return 0;
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
  // Rejects trailing characters, as in 12a, and the words for infinity and NaN, which `from_chars`
  // accepts.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

Json toJson(const DrawEvent& event, bool turnBased) {
  Json body = Json::object();
  if (event.at) body.set("x", event.at->x).set("y", event.at->y);
  if (event.b) body.set("b", true);
  if (event.m) body.set("m", true);
  if (event.e) body.set("e", true);
  if (event.bh) body.set("bh", *event.bh);
  if (event.ac) body.set("ac", *event.ac).set("useFreeExtend", event.useFreeExtend);
  if (event.c) body.set("c", *event.c);
  body.set("turnBased", turnBased);
  return body;
}

DrawEvent decodeDrawCode(std::string_view code) {
  DrawEvent event{.b = field(code, 1, 1) != "0",
                  .m = field(code, 2, 2) != "0",
                  .e = field(code, 3, 3) != "0",
                  .ac = idIn(field(code, 4, 5)),
                  .bh = idIn(field(code, 6, 7)),
                  .c = choiceIn(field(code, 8, 8))};
  // Tool and action codes return before their coordinates are read, so bad ones there cannot void
  // the event.
  if (!event.b && !event.m && !event.e) return event;

  const auto x = coordinateIn(field(code, 9, 13));
  const auto y = coordinateIn(field(code, 14, 18));
  if (!x || !y) return {};
  event.at = Point{*x, *y};
  return event;
}

}  // namespace quibbel
