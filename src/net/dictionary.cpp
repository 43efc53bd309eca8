/*
 * Keeps the last reply that had a `sys` part as one record, and translates routes to numbers and
 * back through its `dict`.
 */
#include "net/dictionary.h"

namespace quibbel::net {

void Dictionary::updateData(const Json& reply) {
  const Json& sys = reply["sys"];
  if (!sys) return;
  data_ = reply;
  data_.set("dict", sys["useDict"] ? sys["dict"] : Json());
  data_.set("dictVersion", sys["dictVersion"]);
  data_.set("protos", sys["useProto"] ? sys["protos"] : Json());
}

std::optional<std::uint32_t> Dictionary::numberOf(std::string_view route) const {
  const int number = data_["dict"][route].asInt(-1);
  if (number < 0) return std::nullopt;
  return number;
}

std::optional<std::string> Dictionary::routeOf(std::uint32_t number) const {
  // A scan, since `dict` is keyed by route; of two routes with one number, the first met is
  // answered.
  for (const auto& [route, each] : data_["dict"].members()) {
    if (each.asInt64(-1) == number) return route;
  }
  return std::nullopt;
}

}  // namespace quibbel::net
