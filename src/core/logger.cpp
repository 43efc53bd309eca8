/*
 * Writes framed blocks of text through one replaceable output function. The channel methods first
 * ask `prints`, which weighs the switches against the log id; `echo` needs only a log id. Until
 * `getLoggers` sets that id, neither way prints anything.
 */
#include "core/logger.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <span>

#include "engine/base/json.h"

namespace quibbel {
namespace {

constexpr int kDeepestTrace = 32;

/// `title` between two runs of `fill`.
std::string rule(char fill, int before, std::string_view title, int after) {
  return std::string(before, fill) + std::string(title) + std::string(after, fill);
}

std::string opening(const std::string& line) { return "B" + line + "B"; }
std::string closing(char fill, int length) { return "E" + std::string(length, fill) + "E"; }

}  // namespace

std::string callTrace() {
  std::array<void*, kDeepestTrace> frames{};
  const int depth = backtrace(frames.data(), kDeepestTrace);
  // The names come in a single block from malloc, so freeing the array frees the strings as well.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), depth),
                                                           &std::free);
  if (!names || depth < 1) return {};
  // The first frame is `callTrace` itself and is left out. Calls beyond the 32 innermost frames do
  // not appear.
  return fmt::to_string(fmt::join(std::span(names.get() + 1, depth - 1), "\n"));
}

Logger::Logger() : output_([](std::string_view line) { std::cout << line << '\n'; }) {}

void Logger::getLoggers(const LoggerOptions& options) {
  options_ = options;
  // Without an id of its own the logger takes DEFAULT, which opens all channels.
  logId_ = options.USE_LOG_ID.value_or(DEFAULT);
}

void Logger::log(int channel, std::string_view text) const {
  if (prints(channel, options_.DISABLE_LOG)) printValues(text);
}

void Logger::alert(int channel, std::string_view text) const {
  if (!prints(channel, options_.DISABLE_ALERT)) return;
  output_("");
  output_(opening(rule('~', 31, "ALERT", 31)));
  printValues(text);
  // As wide as the opening line: 31 + 5 + 31 = 67 between the outer letters.
  output_(closing('~', 67));
}

std::optional<std::string> Logger::inspect(int channel, const Json& value,
                                           std::string_view title) const {
  // An empty answer tells the caller that nothing was printed; the value is not even rendered
  // then.
  if (!prints(channel, options_.DISABLE_INSPECT)) return std::nullopt;
  std::string rendered = value.dump();
  output_("");
  output_(opening(title.empty() ? rule('-', 25, "INSPECT", 24) : rule('-', 22, title, 22)));
  output_(options_.INSPECT_TRACE ? rendered + "\t" + callTrace() : rendered);
  output_(closing('-', 57));
  return rendered;
}

void Logger::trace(int channel, std::string_view title) const {
  if (!prints(channel, options_.DISABLE_TRACE)) return;
  output_("");
  output_(opening(rule(':', 26, title.empty() ? "TRACE" : title, 26)));
  output_(callTrace());
  output_(closing(':', 57));
}

void Logger::error(int channel, std::string_view message) const {
  if (!prints(channel, options_.DISABLE_ERROR)) return;
  output_("");
  output_(rule('+', 29, "ERROR", 29));
  output_(fmt::format("Error : \t{}", message));
  output_("TraceBack : \t" + callTrace());
  output_(std::string(63, '+'));
}

void Logger::echo(std::string_view text) const {
  if (logId_) printValues(text);
}

Logger Logger::unsilenced() const {
  Logger logger = *this;
  // Only the trace setting survives. The channel filter does too, since `prints` reads `logId_`,
  // which came with the copy, and not the options.
  logger.options_ = {.INSPECT_TRACE = options_.INSPECT_TRACE};
  return logger;
}

bool Logger::prints(int channel, bool disabled) const {
  // With id 3 only channel 3 prints, with 99 every channel does. An id that is not set equals no
  // channel, so the answer is false.
  return !disabled && !options_.DISABLE_ALL && (logId_ == channel || logId_ == DEFAULT);
}

void Logger::printValues(std::string_view text) const { output_(fmt::format(" {}", text)); }

}  // namespace quibbel
