/*
 * Turns a client's draw event into a fixed-width code, or into nothing if its fields match no
 * known case. Stroke events get a phase other than 000 and a position; the other accepted events
 * share the phase 000, which is what isMark tests.
 */
#include "server/game/draw_code.h"

#include <fmt/format.h>

#include <algorithm>

namespace quibbel::server {
namespace {

/// The most that fits into five characters beside a minus sign.
constexpr int kFarthest = 9999;

std::string compose(std::string_view phase, std::string_view action, std::string_view brush,
                    int choice = 0, int x = 0, int y = 0) {
  // The width of five includes the sign, so -42 becomes -0042.
  return fmt::format("{}{}{}{}{:05}{:05}", phase, action, brush, choice, x, y);
}

std::string strokeCode(std::string_view phase, const Json& event) {
  const auto coordinate = [&](const char* name) {
    // Unclamped, -12000 would take six characters and shift what follows it; here it becomes
    // -9999.
    return std::clamp(event[name].asInt(), -kFarthest, kFarthest);
  };
  return compose(phase, "00", "00", 0, coordinate("x"), coordinate("y"));
}

/// Whether the id is "D" and one of these characters.
bool isOneOf(const std::string& id, std::string_view endings) {
  return id.size() == 2 && id[0] == 'D' && endings.find(id[1]) != endings.npos;
}

}  // namespace

std::optional<std::string> drawCode(const Json& event) {
  if (event["b"]) return strokeCode("100", event);
  if (event["m"]) return strokeCode("010", event);
  if (event["e"]) return strokeCode("001", event);

  const std::string brush = event["bh"].asString();
  const std::string action = event["ac"].asString();
  const int choice = event["c"].asInt();
  if (isOneOf(brush, "123456789")) return compose("000", "00", brush);
  // A choice outside 1 to 6 does not end the search: the event can still match by its action
  // below.
  if (isOneOf(brush, "CDE") && choice >= 1 && choice <= 6) {
    return compose("000", "00", brush, choice);
  }
  if (action == "DB" && choice >= 0 && choice <= 3) return compose("000", action, "00", choice);
  if (isOneOf(action, "FG") || isExtension(event)) return compose("000", action, "00");
  return std::nullopt;
}

bool isMark(const std::string& code) { return !code.starts_with("000"); }

bool isExtension(const Json& event) { return event["ac"] == "ET"; }

}  // namespace quibbel::server
