// The game's colours. White text stands on the dark ones, and ink on the light ones.
#pragma once

#include "engine/base/geometry.h"

namespace quibbel {

inline constexpr Color kInk = Color::hex(0x2B2250);
inline constexpr Color kDeep = Color::hex(0x3B2A8C);
inline constexpr Color kGrape = Color::hex(0x6C4DF0);
inline constexpr Color kLilac = Color::hex(0xE9E3FF);
inline constexpr Color kPaper = Color::hex(0xFFF9EE);
inline constexpr Color kSun = Color::hex(0xFFB627);
/// Go on.
inline constexpr Color kMint = Color::hex(0x22B573);
/// The other choice.
inline constexpr Color kSky = Color::hex(0x2F9BF0);
/// Pay, or watch an ad.
inline constexpr Color kAmber = Color::hex(0xE8890C);
/// Leave, or refuse.
inline constexpr Color kCoral = Color::hex(0xF2545B);

}  // namespace quibbel
