/*
 * Finds the handler for an HTTP path by trying the registered prefixes in sorted order, with the
 * query cut off first.
 */
#include "server/core/files.h"

namespace quibbel::server {

HttpReply Files::get(std::string_view target) const {
  const std::string_view path = target.substr(0, target.find('?'));
  for (const auto& [prefix, source] : sources_) {
    if (!path.starts_with(prefix)) continue;
    // A source with nothing to give lets later matching prefixes try.
    if (auto reply = source(std::string(path.substr(prefix.size())))) return std::move(*reply);
  }
  return {.status = 404, .body = "Not found\n"};
}

std::optional<HttpReply> Files::post(std::string_view target, FormPost post) const {
  const std::string_view path = target.substr(0, target.find('?'));
  for (const auto& [prefix, sink] : sinks_) {
    if (!path.starts_with(prefix)) continue;
    post.rest = path.substr(prefix.size());
    // The first matching sink decides, even when it answers nothing yet.
    return sink(post);
  }
  return HttpReply{.status = 404, .body = "Not found\n"};
}

}  // namespace quibbel::server
