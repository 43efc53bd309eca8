/*
 * Gives each image address a document name in one fixed folder and asks the network for those
 * whose document does not exist yet.
 */
#include "ui/ui_downloader.h"

#include "core/config.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/io/network.h"

namespace quibbel {
namespace {

constexpr const char* kFolder = "halloween";

}  // namespace

std::string UIDownloader::documentFor(std::string_view path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
  return std::string(kFolder).append("/").append(path.substr(path.rfind('/') + 1));
}

void UIDownloader::checkToDownload(const std::vector<std::string>& urls) const {
  Documents& documents = config_.engine.documents();
  for (const std::string& url : urls) {
    const std::string name = documentFor(url);
    if (!documents.path(name) || documents.exists(name)) continue;
    documents.makeFolder(kFolder);
    config_.engine.network().download(url, documents, name);
  }
}

}  // namespace quibbel
