/*
 * Serves a probe page and a fixed table of files over HTTP. The constructor fills the data folder
 * and registers the paths; read then looks the requested path up in the table.
 */
#include "server/entry/remote_files.h"

#include <array>
#include <fstream>
#include <iterator>

namespace quibbel::server {
namespace {

struct RemoteFile {
  std::string_view name;
  std::string_view path;
  std::string_view iosPath;
  std::string_view initialText;
};

// Both paths of an entry lead to the one file called name in the folder, so Android and iOS get
// the same contents.
constexpr std::array<RemoteFile, 3> kRemoteFiles = {{
    {
        "maintenance.json",
        "maintenance/Velk-maintenance.json",
        "maintenance/Velk-maintenance-IOS.json",
#include "embedded/remote/maintenance.json.inc"
    },
    {
        "pricelist.json",
        "pricelist/Velk-android_pricelist.txt",
        "pricelist/Velk-IOS_pricelist.txt",
#include "embedded/remote/pricelist.json.inc"
    },
    {
        "others.json",
        "others/others.json",
        "others/others.json",
#include "embedded/remote/others.json.inc"
    },
}};

std::optional<HttpReply> probePage(const std::string& path) {
  if (!path.empty() && path != "probe") return std::nullopt;
  return HttpReply{.body = "Quibbel server\n"};
}

}  // namespace

RemoteFiles::RemoteFiles(Context& context)
    : Actor(context), folder_(context.options.dataDir / "remote") {
  std::filesystem::create_directories(folder_);
  for (const RemoteFile& file : kRemoteFiles) {
    // Only a missing file is written, so that edits outlast a restart.
    if (!exists(folder_ / file.name)) std::ofstream(folder_ / file.name) << file.initialText;
  }
  context_.files.serve("/", probePage);
  context_.files.serve("/keyfiles/chinese/prod/", bound(&RemoteFiles::read));
  context_.files.serve("/keyfiles/chinese/dev/", bound(&RemoteFiles::read));
}

std::optional<HttpReply> RemoteFiles::read(const std::string& path) const {
  for (const RemoteFile& file : kRemoteFiles) {
    // The path is only compared with the table and never joined to the folder, so a request can
    // reach no other file.
    if (path != file.path && path != file.iosPath) continue;
    std::ifstream stream(folder_ / file.name, std::ios::binary);
    // A file that cannot be opened is answered like an unknown path.
    if (!stream) break;
    return HttpReply{.contentType = "application/json",
                     .body = {std::istreambuf_iterator<char>(stream), {}}};
  }
  return std::nullopt;
}

}  // namespace quibbel::server
