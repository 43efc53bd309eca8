// The tools of a named class: a log that says who wrote each entry and that no switch of the logger
// silences, a guarded call, and the two clocks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace quibbel {

class Config;
class Json;
class Logger;

class UtilBase {
 public:
  UtilBase(Config& config, std::string_view className);

  void log(int channel, std::string_view text) const;
  void alert(int channel, std::string_view text) const;
  std::optional<std::string> inspect(int channel, const Json& value) const;
  void trace(int channel, std::string_view message = {}) const;
  void error(int channel, std::string_view message = {}) const;

  /// Whether `function` ran without an error, which is otherwise dropped.
  static bool call(const Callback& function);
  /// Milliseconds since the epoch, and since the app started.
  double time() const;
  double getTimer() const;

 private:
  Logger logger() const;
  std::string withSender(std::string_view message) const;

  Config& config_;
  std::string sender_;
};

}  // namespace quibbel
