/*
 * Checks how a fixed-width draw code of 18 characters is split into the fields of a draw event.
 */
#include <gtest/gtest.h>

#include "screens/game/canvas/draw_event.h"

namespace quibbel {
namespace {

TEST(DrawCode, IsReadFieldByField) {
  // Three flags come first, then ac and bh with two characters each, one for c, and five each for
  // x and y. A flag is set by anything but "0", and a position that is not a plain finite number
  // voids the whole event, flags included.
  const std::pair<std::string_view, DrawEvent> cases[] = {
      {"100000000000000120", {.b = true, .at = Point{0, 120}}},
      {"0x00000000-12-0012", {.m = true, .at = Point{-12, -12}}},
      {"00100000012.500003 and more", {.e = true, .at = Point{12.5, 3}}},
      {"00000DD60000000000", {.bh = "DD", .c = 6}},
      {"000DB00x0000000000", {.ac = "DB"}},
      {"000000000000000000", {}},
      // What a short code lacks is empty, which is not "0".
      {"000", {.ac = "", .bh = ""}},
      {"0", {.m = true, .e = true, .at = Point{}, .ac = "", .bh = ""}},
      {"100000000012a00000", {}},
      {"0100000000000  nan", {}},
      {"0100000000inf00000", {}},
      {"010000001e30000000", {}},
  };
  for (const auto& [code, event] : cases) EXPECT_EQ(decodeDrawCode(code), event) << code;
}

}  // namespace
}  // namespace quibbel
