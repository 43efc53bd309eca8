// The last accepted handshake reply, with the numbers that it gives to routes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace quibbel::net {

class Dictionary {
 public:
  /// The reply, with `dict`, `dictVersion` and `protos` copied to its top where they apply.
  const Json& getData() const { return data_; }
  /// Replaces the record whole. A reply without `sys` changes nothing.
  void updateData(const Json& reply);
  void clean() { data_ = {}; }

  std::optional<std::uint32_t> numberOf(std::string_view route) const;
  std::optional<std::string> routeOf(std::uint32_t number) const;

 private:
  Json data_;
};

}  // namespace quibbel::net
