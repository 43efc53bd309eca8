/*
 * Keeps the drawings of turn games on disk as pairs of a zip archive and the text file unpacked
 * from it, both named after the link. Downloading skips links whose text file exists, reading
 * parses that text, and deleting walks the archive folder to find pairs that no given link names.
 */
#include "data/turn_archives.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/logger.h"
#include "data/profile_store.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/io/files.h"
#include "engine/io/network.h"
#include "engine/io/zip.h"

namespace quibbel {
namespace {

constexpr std::string_view kEnding = ".zip";
/// Room for some 400,000 draw codes.
constexpr std::size_t kLargestDrawing = 8 << 20;

std::string archiveFile(std::string_view name) {
  return fmt::format("{}/{}{}", kDrawingFolder, name, kEnding);
}

// Unlike the archive, the text file is named without kDrawingFolder, so listing that folder does
// not show it.
std::string textFile(std::string_view name) { return fmt::format("{}.txt", name); }

// The archive is written first: the search for stale drawings finds a text file only through it.
bool unpack(Documents& documents, const std::string& name, std::string_view archive) {
  const auto entries = readZip(archive, kLargestDrawing);
  if (!entries) return false;
  const auto text = std::ranges::find(*entries, textFile(name), &ZipEntry::name);
  return text != entries->end() && documents.write(archiveFile(name), archive) &&
         documents.write(textFile(name), text->content);
}

}  // namespace

std::optional<std::string> turnArchiveName(std::string_view link) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare "abc.zip" from a folder
  // listing works like a full address. A file named just ".zip" is refused, as no name would be
  // left.
  const std::string_view file = link.substr(link.rfind('/') + 1);
  if (file.size() <= kEnding.size() || !isPlainFileName(file)) return std::nullopt;
  return std::string(file.substr(0, file.size() - kEnding.size()));
}

Json readTurnDrawing(Config& config, std::string_view link) {
  const auto name = turnArchiveName(link);
  const auto text = name ? config.engine.documents().read(textFile(*name)) : std::nullopt;
  // A refused name, an unreadable file, broken JSON and JSON that is no array all end as an empty
  // array.
  const auto codes = Json::parse(text.value_or(""));
  return codes && codes->isArray() ? *codes : Json::array();
}

void downloadTurnArchives(Config& config, const std::vector<std::string>& links) {
  for (const std::string& link : links) {
    const auto name = turnArchiveName(link);
    if (!name || config.engine.documents().exists(textFile(*name))) continue;
    // The name is captured by value because the answer may come after the loop has moved on. A
    // failed response writes nothing, so a later call tries again.
    config.engine.network().get(link, [&config, name](const HttpResponse& response) {
      if (response.ok() && !unpack(config.engine.documents(), *name, response.body)) {
        config.libs.LOGGER->log(Logger::DEFAULT, "Could not unpack the drawing " + *name);
      }
    });
  }
}

void deleteTurnArchivesExcept(Config& config, const std::vector<std::string>& links) {
  std::set<std::optional<std::string>> kept;
  for (const std::string& link : links) kept.insert(turnArchiveName(link));

  Documents& documents = config.engine.documents();
  for (const std::string& file : documents.list(kDrawingFolder)) {
    const auto name = turnArchiveName(file);
    if (!name || kept.contains(name)) continue;
    // The text goes first: if the work stops here, the archive is still listed and the next run
    // finds the pair again.
    documents.remove(textFile(*name));
    documents.remove(archiveFile(*name));
  }
}

}  // namespace quibbel
