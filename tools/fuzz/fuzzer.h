// What the fuzzers share. Each defines `fuzz`, and libFuzzer calls it with one input after another.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace quibbel {

void fuzz(std::string_view input);

/// Makes a finding of something that is wrong without being a crash.
inline void require(bool holds, std::string_view complaint) {
  if (holds) return;
  fmt::print(stderr, "{}\n", complaint);
  std::abort();
}

}  // namespace quibbel

// NOLINTNEXTLINE(misc-definitions-in-headers): each program includes this once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quibbel::fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
