// Plays through the game without a display and writes a picture of every screen.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/assets.h"
#include "tools/asset_builder/art_step.h"
#include "tools/gallery/album.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

// The default member values are what the parser leaves in place when a flag is absent; an empty
// `only` stands for all tours and the atlases.
struct Options {
  std::filesystem::path folder;
  std::string language = "zh";
  std::pair<double, double> size{1080, 1920};
  std::string only;
};

/// Whether the tour came to its end, and missed no content on its way.
bool play(const NamedTour& named, const Options& options) {
  // Language and display have to be set before the tour plays, because it adds its devices as it
  // goes.
  Album tour(options.folder / named.name);
  tour.world.language = options.language;
  tour.world.display = {options.size.first, options.size.second};
  std::vector<std::string> faults;
  try {
    // A tour that throws ends here, but the pictures it took still go onto contact sheets, its
    // missing content is still listed, and the next tours still run.
    named.play(tour);
  } catch (const std::exception& error) {
    faults.emplace_back(error.what());
  }
  tour.writeContactSheets();
  for (const auto& missing : tour.world.takeMissingContent())
    faults.push_back("missing " + missing);
  for (const auto& fault : faults) fmt::print(stderr, "{}: {}\n", named.name, fault);
  return faults.empty();
}

int run(const Options& options) {
  std::filesystem::create_directories(options.folder);
  // With `--only shop`, for example, the shop tour plays and both the other tours and the atlases
  // are skipped.
  const auto wanted = [&](std::string_view name) {
    return options.only.empty() || options.only == name;
  };
  bool whole = true;
  for (const NamedTour& tour : kTours) {
    // play() stands on the left of && so that a tour still runs after an earlier one has failed.
    if (wanted(tour.name)) whole = play(tour, options) && whole;
  }
  if (wanted("atlases")) {
    // The program lies in build/PRESET/bin of the checkout.
    const auto sources = Assets::besideProgram() / "../../../../assets";
    assets::writeContactSheets(sources, options.folder, options.language);
  }
  return whole ? 0 : 1;
}

}  // namespace
}  // namespace quibbel::gallery

int main(int argc, char** argv) {
  using namespace quibbel::gallery;
  // "atlases" is no tour in kTours but is handled by run(), so it is added by hand for the check
  // of --only to accept it.
  std::vector<std::string> names{"atlases"};
  for (const NamedTour& tour : kTours) names.emplace_back(tour.name);

  Options options;
  CLI::App parser("Writes a picture of every screen of Quibbel.");
  parser.add_option("DIR", options.folder, "The folder for the pictures")->required();
  parser.add_option("--lang", options.language, "The display language")
      ->check(CLI::IsMember({"zh", "en", "ja", "de"}));
  // The delimiter splits the value into the pair: 720x1280 gives a width of 720 and a height of
  // 1280.
  parser.add_option("--size", options.size, "The display's pixels, as WxH")->delimiter('x');
  parser.add_option("--only", options.only, "One tour alone")->check(CLI::IsMember(names));
  CLI11_PARSE(parser, argc, argv);
  return run(options);
}
