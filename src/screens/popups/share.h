// Inviting others to the game through the device's share sheet.
#pragma once

namespace quibbel {

class Config;

void shareFunc(Config& config);

}  // namespace quibbel
