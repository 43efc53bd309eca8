// Inviting others to the game through the device's share sheet.
#pragma once

#include <string>

namespace quibbel {

class Config;

/// `document` is a picture of the documents folder to go with the invitation.
void shareFunc(Config& config, const std::string& document = {});

/// Shares a saved drawing of the documents folder, and tells the server, whatever came of it.
void shareDrawing(Config& config, const std::string& document);

}  // namespace quibbel
