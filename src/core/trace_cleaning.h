// Makes error traces fit for a one-line report.
#pragma once

#include <string>
#include <string_view>

namespace quibbel {

/// A trace of more than 500 characters is cut to its first 498 bytes.
std::string cutTrace(std::string trace);
/// Drops `sourcePrefix`, turns backslashes into hyphens and white space into single blanks, and
/// cuts.
std::string cleanTrace(std::string trace, std::string_view sourcePrefix);

}  // namespace quibbel
