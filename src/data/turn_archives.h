// The recorded drawings of turn-based games. Each comes as a zip archive, named by its address, and
// is unpacked to a text file of the same name; only that file counts as having the drawing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace quibbel {

class Config;

/// "abc" for an address that ends in "/abc.zip"; nothing unless that is a plain file name.
std::optional<std::string> turnArchiveName(std::string_view link);

/// The list of the turn's draw codes; empty while the drawing is missing or unreadable.
Json readTurnDrawing(Config& config, std::string_view link);

/// Starts a download for each drawing that is missing.
void downloadTurnArchives(Config& config, const std::vector<std::string>& links);
void deleteTurnArchivesExcept(Config& config, const std::vector<std::string>& links);

}  // namespace quibbel
