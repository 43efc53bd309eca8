// Makes the archives that tests feed to the client.
#pragma once

#include <string>
#include <vector>

#include "engine/io/zip.h"

namespace quibbel::test {

/// The bytes of an archive with these files.
std::string zipOf(const std::vector<ZipEntry>& entries);

}  // namespace quibbel::test
