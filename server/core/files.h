// What the server hands out over HTTP, by the beginning of the path.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/link.h"

namespace quibbel::server {

/// A form sent with POST.
struct FormPost {
  /// The rest of the path, after the prefix that it was sent to.
  std::string rest;
  /// Encoded as in a URL.
  std::string fields;
  /// The sender's network address.
  std::string address;
  std::function<void(HttpReply)> later;
};

class Files {
 public:
  /// Gets the rest of the path, which is the peer's own text; nothing means "not found".
  using Source = std::function<std::optional<HttpReply>(const std::string& rest)>;

  /// Answers the post now, or nothing to answer it through `post.later`, exactly once.
  using FormSink = std::function<std::optional<HttpReply>(const FormPost& post)>;

  void serve(const std::string& prefix, Source source) { sources_[prefix] = std::move(source); }
  void acceptForms(const std::string& prefix, FormSink sink) { sinks_[prefix] = std::move(sink); }
  HttpReply get(std::string_view target) const;
  /// The reply, or nothing when it is to come through `post.later`. The post's `rest` is set here.
  std::optional<HttpReply> post(std::string_view target, FormPost post) const;

 private:
  std::map<std::string, Source> sources_;
  std::map<std::string, FormSink> sinks_;
};

}  // namespace quibbel::server
