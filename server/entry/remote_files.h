// The probe page and the three files that clients read at start-up. The files are put into the data
// folder's "remote" once and read from there at each request, so they can be edited at any time.
#pragma once

#include "server/core/actor.h"

namespace quibbel::server {

class RemoteFiles : public Actor {
 public:
  explicit RemoteFiles(Context& context);

 private:
  std::optional<HttpReply> read(const std::string& path) const;

  std::filesystem::path folder_;
};

}  // namespace quibbel::server
