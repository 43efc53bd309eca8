/*
 * Turns the manifests into image files, one atlas for each .frames file in the atlases folder and
 * then the single pictures of images.frames. Both kinds go through buildIfChanged under a name and
 * a fingerprint, with the drawing left to a callback. Contact sheets skip that step and are drawn
 * on every call.
 */
#include "tools/asset_builder/art_step.h"

#include <algorithm>
#include <stdexcept>

#include "tools/asset_builder/atlas.h"
#include "tools/asset_builder/contact_sheet.h"

namespace quibbel::assets {

void buildArt(const Workspace& workspace) {
  const auto& sources = workspace.sources();
  const FramePainter painter(sources);
  for (const auto& file : filesIn(sources / "atlases", ".frames")) {
    const Manifest manifest = loadManifest(file, sources);
    // An empty name would make the output folder itself the file to save.
    if (manifest.image.empty()) throw std::runtime_error(file.string() + " has no @image line");
    workspace.buildIfChanged("atlas_" + file.stem().string(), fingerprint(manifest, sources), [&] {
      buildAtlas(manifest, painter).save(workspace.output() / manifest.image);
    });
  }

  const Manifest images = loadManifest(sources / "images.frames", sources);
  workspace.buildIfChanged("images", fingerprint(images, sources), [&] {
    for (const auto& frame : images.frames) {
      const Picture picture = painter.paint(frame);
      // A frame is painted once and saved under each of its names, which here are paths.
      for (const auto& path : frame.names) picture.save(workspace.output() / path);
    }
  });
}

void writeContactSheets(const std::filesystem::path& sources, const std::filesystem::path& folder,
                        std::string_view language, std::string_view only) {
  const std::size_t index = std::ranges::find(kLanguages, language) - kLanguages.begin();
  // The index of a language found in kLanguages is also its number in the frames; one past the end
  // means it was not found.
  if (index == kLanguages.size()) throw std::runtime_error("the language is not en, de, ja or zh");
  const FramePainter painter(sources);
  for (const auto& file : filesIn(sources / "atlases", ".frames")) {
    const std::string name = file.stem().string();
    if (!only.empty() && only != name) continue;
    drawContactSheet(loadManifest(file, sources), painter, index)
        .save(folder / ("atlas_" + name + ".png"));
  }
}

}  // namespace quibbel::assets
