// The registry's place for a remote-settings service. This edition never starts one: the loading
// scene fetches the remote files itself.
#pragma once

namespace quibbel {

class Config;

class RemoteConfig {
 public:
  explicit RemoteConfig(Config& /*config*/) {}
};

}  // namespace quibbel
