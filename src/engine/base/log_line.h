// Lines for the error stream that never fail what writes them: a save, a quit or a start goes on
// when the stream is closed, full or gone.
#pragma once

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace quibbel {

/// Puts the null device in place of each standard stream that the program was started without, so
/// that the next file or socket opened is not taken for one and written into by the lines meant for
/// the error stream. Called first thing in main.
void keepStandardStreamsOpen() noexcept;

/// Writes `text` to the error stream as it stands, and drops what cannot be written.
void writeLogLine(std::string_view text) noexcept;

/// Formats a line and writes it to the error stream; never throws.
template <typename... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) noexcept {
  try {
    writeLogLine(fmt::format(format, std::forward<Args>(args)...));
  } catch (...) {
    // Without room to make the line, there is none to tell of it.
  }
}

}  // namespace quibbel
