// What the server hands out over HTTP, by the beginning of the path.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/link.h"

namespace quibbel::server {

class Files {
 public:
  /// Gets the rest of the path, which is the peer's own text; nothing means "not found".
  using Source = std::function<std::optional<HttpReply>(const std::string& rest)>;

  void serve(const std::string& prefix, Source source) { sources_[prefix] = std::move(source); }
  HttpReply get(std::string_view target) const;

 private:
  std::map<std::string, Source> sources_;
};

}  // namespace quibbel::server
