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

  /// Gets the rest of the path and the form's fields, encoded as in a URL.
  using FormSink =
      std::function<std::optional<HttpReply>(const std::string& rest, const std::string& form)>;

  void serve(const std::string& prefix, Source source) { sources_[prefix] = std::move(source); }
  void acceptForms(const std::string& prefix, FormSink sink) { sinks_[prefix] = std::move(sink); }
  HttpReply get(std::string_view target) const;
  HttpReply post(std::string_view target, const std::string& form) const;

 private:
  std::map<std::string, Source> sources_;
  std::map<std::string, FormSink> sinks_;
};

}  // namespace quibbel::server
