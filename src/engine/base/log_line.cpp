#include "engine/base/log_line.h"

#include <cstdio>

namespace quibbel {

void writeLogLine(std::string_view text) noexcept {
  // A stream that could not take the line has nothing to be told; its error is cleared so that the
  // next line is tried anew.
  if (std::fwrite(text.data(), 1, text.size(), stderr) != text.size()) std::clearerr(stderr);
}

}  // namespace quibbel
