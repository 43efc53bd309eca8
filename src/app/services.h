// Fills the registries. What fails to load leaves its entry empty, and start-up goes on.
#pragma once

namespace quibbel {

class Config;

void loadLibraries(Config& config);
void loadServices(Config& config);

}  // namespace quibbel
