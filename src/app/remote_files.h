// The three files of switches that the content server holds for the client.
#pragma once

#include <functional>

namespace quibbel {

class Config;
class Json;

/// `onDone` runs exactly once, with null when the file is missing, broken or too slow to come.
void fetchMaintenanceFile(Config& config, std::function<void(const Json&)> onDone);
/// Fetches the settings file and the others file, and stores what they hold whenever they come.
void fetchRemoteSettings(Config& config);

}  // namespace quibbel
