/*
 * Builds a zip archive in a DataFolder and returns its bytes.
 */
#include "tests/engine/zip_writer.h"

#include <zip.h>

#include "engine/io/data_folder.h"
#include "engine/io/files.h"

namespace quibbel::test {

std::string zipOf(const std::vector<ZipEntry>& entries) {
  const DataFolder folder;
  const std::filesystem::path file = folder.path() / "archive.zip";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, content] : entries) {
    zip_file_add(archive, name.c_str(),
                 zip_source_buffer(archive, content.data(), content.size(), 0), 0);
  }
  // The sources only point into `entries`, and libzip reads them here, so the entries must live
  // until now and the file can't be read earlier.
  zip_close(archive);
  return readFile(file).value();
}

}  // namespace quibbel::test
