/*
 * Reads an archive held in memory into a list of entries, and can write that list out as
 * documents. readZip passes each entry through inflate, and one that cannot be named, opened or
 * read within the cap refuses the whole archive. unzip checks the names of all entries before it
 * writes the first.
 */
#include "engine/io/zip.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/io/documents.h"

namespace quibbel {
namespace {

constexpr zip_int64_t kMostEntries = 1000;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ArchivedFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Archive openArchive(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  // A failed open leaves the source with the caller; after a successful one the archive owns it.
  if (!archive) zip_source_free(source);
  return {archive, zip_discard};
}

/// Counts what really comes out, since the size that an entry declares may be a lie.
std::optional<std::string> inflate(zip_t* archive, zip_uint64_t index, std::size_t sizeCap) {
  const ArchivedFile file(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!file) return std::nullopt;
  std::string content;
  std::array<char, 16384> chunk{};
  while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    // Only zero ends the loop, so a read error arrives here as a negative count. Testing before
    // the append keeps the content within the cap.
    if (count < 0 || content.size() + count > sizeCap) return std::nullopt;
    content.append(chunk.data(), count);
  }
  return content;
}

}  // namespace

std::optional<std::vector<ZipEntry>> readZip(std::string_view archive, std::size_t sizeCap) {
  const Archive opened = archive.empty() ? Archive(nullptr, zip_discard) : openArchive(archive);
  if (!opened) return std::nullopt;
  const zip_int64_t count = zip_get_num_entries(opened.get(), 0);
  if (count > kMostEntries) return std::nullopt;

  std::vector<ZipEntry> entries;
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(opened.get(), index, 0);
    if (!name) return std::nullopt;
    if (std::string_view(name).ends_with('/')) continue;
    auto content = inflate(opened.get(), index, sizeCap);
    if (!content) return std::nullopt;
    // The cap covers all entries together: with 100, an entry of 60 leaves 40, and a next one of
    // 50 refuses the archive.
    sizeCap -= content->size();
    entries.push_back({name, std::move(*content)});
  }
  return entries;
}

bool unzip(Documents& documents, std::string_view archiveName) {
  // A document that cannot be read becomes an empty archive, which readZip refuses.
  const auto entries = readZip(documents.read(archiveName).value_or(""));
  const auto isAllowed = [&](const ZipEntry& entry) {
    return documents.path(entry.name).has_value();
  };
  const auto write = [&](const ZipEntry& entry) {
    return documents.write(entry.name, entry.content);
  };
  return entries && std::ranges::all_of(*entries, isAllowed) &&
         std::ranges::all_of(*entries, write);
}

}  // namespace quibbel
