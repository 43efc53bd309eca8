// The console logger. Lines go out on numbered channels; `echo` prints whatever the switches say.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quibbel {

class Json;

struct LoggerOptions {
  bool DISABLE_LOG = false;
  bool DISABLE_INSPECT = false;
  bool DISABLE_ALERT = false;
  bool DISABLE_TRACE = false;
  bool DISABLE_ERROR = false;
  bool DISABLE_ALL = false;
  /// The one channel that prints; all of them do without it.
  std::optional<int> USE_LOG_ID;
  /// Makes `inspect` print the call trace after the value.
  bool INSPECT_TRACE = false;
};

/// The calls that are under way, the innermost first, one to a line.
std::string callTrace();

class Logger {
 public:
  using Output = std::function<void(std::string_view line)>;

  enum Channel { ID1 = 1, ID2, ID3, ID4, ID5, ID6, ID7, ID9 = 9, ID10, ID24 = 24, ID40 = 40 };
  /// As the log id, this lets every channel print.
  static constexpr int DEFAULT = 99;

  /// Prints to the standard output stream, and nothing before `getLoggers`.
  Logger();

  void setOutput(Output output) { output_ = std::move(output); }
  /// Sets the log id and the switches.
  void getLoggers(const LoggerOptions& options = {});

  void log(int channel, std::string_view text) const;
  void alert(int channel, std::string_view text) const;
  /// Answers the rendered value when it was printed.
  std::optional<std::string> inspect(int channel, const Json& value,
                                     std::string_view title = {}) const;
  void trace(int channel, std::string_view title = {}) const;
  void error(int channel, std::string_view message = " ") const;

  /// Prints whatever the switches say.
  void echo(std::string_view text) const;
  /// The same logger without its switches; the log id still holds.
  Logger unsilenced() const;

 private:
  bool prints(int channel, bool disabled) const;
  void printValues(std::string_view text) const;

  Output output_;
  LoggerOptions options_;
  std::optional<int> logId_;
};

}  // namespace quibbel
