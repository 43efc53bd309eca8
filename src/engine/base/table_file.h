// Tables kept as text: one row to a line, its cells separated by tabs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quibbel {

using TableRow = std::vector<std::string>;

/// The rows of a file, each padded with empty cells to `columns`; none when it cannot be read.
/// Empty lines and lines that begin with "# " are skipped. Blanks are kept as they are, and `\n`
/// in a cell stands for a line break.
std::vector<TableRow> readTableFile(const std::filesystem::path& file, std::size_t columns);

}  // namespace quibbel
