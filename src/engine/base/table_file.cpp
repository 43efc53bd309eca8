/*
 * Reads a table line by line, undoing the escape for line breaks before cutting each line at its
 * tabs.
 */
#include "engine/base/table_file.h"

#include <fstream>

#include "engine/base/strings.h"

namespace quibbel {

std::vector<TableRow> readTableFile(const std::filesystem::path& file, std::size_t columns) {
  std::vector<TableRow> rows;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (line.empty() || line.starts_with("# ")) continue;
    rows.push_back(splitString(replaceAll(line, "\\n", "\n"), '\t'));
    // Longer rows keep their extra cells, so `columns` is a minimum.
    if (rows.back().size() < columns) rows.back().resize(columns);
  }
  return rows;
}

}  // namespace quibbel
