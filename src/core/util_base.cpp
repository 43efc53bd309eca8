/*
 * Entries are tagged with a sender text built once, in the constructor, and go to a logger fetched
 * anew for each of them. The clocks read the engine's runtime through the configuration on every
 * call, so the configuration must outlive this object.
 */
#include "core/util_base.h"

#include <fmt/format.h>

#include <exception>

#include "core/config.h"
#include "core/logger.h"
#include "engine/engine.h"
#include "engine/time/runtime.h"

namespace quibbel {

UtilBase::UtilBase(Config& config, std::string_view className)
    : config_(config), sender_(fmt::format("From {}", className)) {}

// In a logged line, the text is a value of its own, and a blank goes before each value.
void UtilBase::log(int channel, std::string_view text) const {
  // For the class "Tutti" and the text "hi" this gives "From Tutti :  hi", with two blanks after
  // the colon where `trace` has one.
  logger().log(channel, withSender(" ").append(text));
}

void UtilBase::alert(int channel, std::string_view text) const {
  logger().alert(channel, withSender(" ").append(text));
}

std::optional<std::string> UtilBase::inspect(int channel, const Json& value) const {
  return logger().inspect(channel, value, sender_);
}

void UtilBase::trace(int channel, std::string_view message) const {
  logger().trace(channel, withSender(message));
}

void UtilBase::error(int channel, std::string_view message) const {
  logger().error(channel, withSender(message));
}

bool UtilBase::call(const Callback& function) {
  try {
    function();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// `epochSeconds` counts seconds and is scaled to milliseconds; `now` is passed on unscaled.
double UtilBase::time() const { return config_.engine.runtime().epochSeconds() * 1000; }
double UtilBase::getTimer() const { return config_.engine.runtime().now(); }

Logger UtilBase::logger() const { return config_.libs.LOGGER->unsilenced(); }

std::string UtilBase::withSender(std::string_view message) const {
  return fmt::format("{} : {}", sender_, message);
}

}  // namespace quibbel
