// Fetches the images of the seasonal atlases into the documents folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"

namespace quibbel {

class Config;

class UIDownloader {
 public:
  explicit UIDownloader(Config& config) : config_(config) {}

  /// The document under which the image at an address, or an asset's seasonal variant, is kept.
  static std::string documentFor(std::string_view path);

  void customInit(const Callback& callback) const { callIfSet(callback); }
  /// Downloads, once and without a report, each image that is not there yet. An address that does
  /// not end in a plain file name is skipped.
  void checkToDownload(const std::vector<std::string>& urls) const;

 private:
  Config& config_;
};

}  // namespace quibbel
