// Turns the text sources in assets/ into the files that the game loads.

#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

#include "tools/asset_builder/art_step.h"
#include "tools/asset_builder/skeleton_step.h"
#include "tools/asset_builder/sound/sound_step.h"
#include "tools/asset_builder/text_step.h"
#include "tools/asset_builder/workspace.h"

namespace quibbel::assets {
namespace {

// Handed to fmt::print as the format string itself, so a literal brace in it would have to be
// doubled.
constexpr auto kUsage =
    "usage: asset_builder SOURCES OUTPUT\n"
    "       asset_builder --sheets SOURCES FOLDER [LANGUAGE [ATLAS]]\n";

void buildAssets(const Workspace& workspace) {
  buildArt(workspace);
  buildSkeletons(workspace);
  buildSounds(workspace);
  copyTexts(workspace);
}

int run(const std::vector<std::string>& arguments) {
  const auto count = arguments.size();
  // The flag itself counts, so "--sheets in out" is the shortest form and gets the language "en"
  // and an empty atlas name.
  if (count >= 3 && count <= 5 && arguments[0] == "--sheets") {
    writeContactSheets(arguments[1], arguments[2], count > 3 ? arguments[3] : "en",
                       count > 4 ? arguments[4] : "");
  } else if (count == 2 && !arguments[0].starts_with('-')) {
    // On Linux this path is the running program's own file, so its bytes go to the workspace along
    // with the two folders.
    buildAssets(Workspace(arguments[0], arguments[1], readFile("/proc/self/exe")));
  } else {
    fmt::print(stderr, kUsage);
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace quibbel::assets

int main(int argc, char** argv) {
  try {
    // The range skips argv[0], so arguments[0] in run is the first word after the program's name.
    return quibbel::assets::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "asset_builder: error: {}\n", error.what());
    return 1;
  }
}
