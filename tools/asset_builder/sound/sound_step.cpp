#include "tools/asset_builder/sound/sound_step.h"

#include <sndfile.h>

#include <memory>
#include <stdexcept>

#include "tools/asset_builder/sound/synthesiser.h"

namespace quibbel::assets {
namespace {

/// From 0, the best, to 1. The loops need a fine one to keep their seams clean.
constexpr double kCompression = 0.1;

/// The file's header records the encoder's padding, so that a player can loop it without a gap.
void writeMp3(const std::filesystem::path& path, const Samples& samples) {
  std::filesystem::create_directories(path.parent_path());
  SF_INFO format{.samplerate = kSampleRate,
                 .channels = 1,
                 .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
      sf_open(path.c_str(), SFM_WRITE, &format), &sf_close);
  double compression = kCompression;
  if (file) sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
  if (!file ||
      sf_write_float(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
    throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(file.get()));
  }
}

}  // namespace

void buildSounds(const Workspace& workspace) {
  const auto folder = workspace.sources() / "sounds";
  const std::string instruments = readFile(folder / "instruments.txt");
  for (const auto& file : filesIn(folder, ".score")) {
    const std::string score = instruments + "\n" + readFile(file);
    workspace.buildIfChanged("sounds_" + file.stem().string(), score, [&] {
      for (const Piece& piece : parseScore(score)) {
        writeMp3(workspace.output() / "data/audio" / piece.file, synthesise(piece));
      }
    });
  }
}

}  // namespace quibbel::assets
