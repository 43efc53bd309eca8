/*
 * Flattens a trace to one line and cuts it last, so that the limit applies to the cleaned text.
 */
#include "core/trace_cleaning.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace quibbel {
namespace {

constexpr int kLongestTrace = 500;
constexpr std::size_t kCutBytes = 498;

}  // namespace

std::string cutTrace(std::string trace) {
  if (textLength(trace) > kLongestTrace) trace.resize(kCutBytes);
  return trace;
}

std::string cleanTrace(std::string trace, std::string_view sourcePrefix) {
  // The prefix goes first, because it may contain backslashes, which the next step changes.
  if (!sourcePrefix.empty()) trace = replaceAll(trace, sourcePrefix, "");
  std::ranges::replace(trace, '\\', '-');
  std::ranges::replace(trace, '\n', ' ');
  std::ranges::replace(trace, '\t', ' ');
  const auto bothBlank = [](char a, char b) { return a == ' ' && b == ' '; };
  // Line breaks and tabs are blanks by now, so a break followed by a tab shrinks to one blank.
  trace.erase(std::unique(trace.begin(), trace.end(), bothBlank), trace.end());
  return cutTrace(std::move(trace));
}

}  // namespace quibbel
