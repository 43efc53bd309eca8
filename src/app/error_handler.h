// The last resort for an error that nothing caught: the client starts over from the loading scene.
#pragma once

namespace quibbel {

class Config;
struct UnhandledError;

/// Inside the loading scene the error is only reported, since starting over could loop for good.
void errorHandler(Config& config, UnhandledError& error);

}  // namespace quibbel
