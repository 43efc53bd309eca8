// Unpacking of zip archives, which come from outside and are not trusted.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbel {

class Documents;

inline constexpr std::size_t kLargestUnpackedSize = 64 << 20;

struct ZipEntry {
  std::string name;
  std::string content;
};

/// The files of an archive. Nothing when it is damaged, has more than a thousand entries or unpacks
/// to more than `sizeCap` bytes in all. The names are not checked.
std::optional<std::vector<ZipEntry>> readZip(std::string_view archive,
                                             std::size_t sizeCap = kLargestUnpackedSize);

/// Unpacks an archive of the documents folder into the top of that folder. Nothing is written when
/// the archive cannot be read, or holds a name that the folder refuses.
bool unzip(Documents& documents, std::string_view archiveName);

}  // namespace quibbel
