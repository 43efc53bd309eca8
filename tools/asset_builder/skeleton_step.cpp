/*
 * Packs, for every JSON file in the sources' skeletons folder, the pictures which that skeleton
 * names into an atlas of its own, and writes the PNG, the atlas sheet and the skeleton side by
 * side. The manifest of parts and the painter are loaded once and shared; each skeleton works on a
 * filtered copy of the manifest. The skeleton's text and the fingerprint of its parts together
 * decide whether it is built again.
 */
#include "tools/asset_builder/skeleton_step.h"

#include <set>
#include <stdexcept>

#include "engine/base/json.h"
#include "tools/asset_builder/atlas.h"
#include "tools/asset_builder/workspace.h"

namespace quibbel::assets {
namespace {

void collectImages(const Json& value, std::set<std::string>& names) {
  if (value["image"].isString()) names.insert(value["image"].asString());
  for (const Json& item : value.items()) collectImages(item, names);
  for (const auto& [key, member] : value.members()) collectImages(member, names);
}

Manifest partsOf(const Json& skeleton, Manifest parts) {
  std::set<std::string> names;
  collectImages(skeleton, names);
  // Erasing from `names` is also the test: a frame stays if its first name was still wanted, and a
  // name left over has no frame. With names arm and leg and frames arm and hat, hat is dropped and
  // leg is reported.
  std::erase_if(parts.frames,
                [&](const FrameRecipe& frame) { return names.erase(frame.names.front()) == 0; });
  if (!names.empty()) throw std::runtime_error("parts.frames has no \"" + *names.begin() + '"');
  return parts;
}

}  // namespace

void buildSkeletons(const Workspace& workspace) {
  const auto& sources = workspace.sources();
  const FramePainter painter(sources);
  const Manifest allParts = loadManifest(sources / "skeletons" / "parts.frames", sources);

  for (const auto& file : filesIn(sources / "skeletons", ".json")) {
    const auto skeleton = Json::parse(readFile(file));
    if (!skeleton) throw std::runtime_error(file.string() + " is not JSON");
    const Manifest parts = partsOf(*skeleton, allParts);
    const std::string name = file.stem().string();
    const std::string text = skeleton->dump();

    workspace.buildIfChanged("skeleton_" + name, text + fingerprint(parts, sources), [&] {
      const auto folder =
          workspace.output() / "images/spine_assets" / (*skeleton)["folder"].asString();
      const Atlas atlas = buildAtlas(parts, painter);
      atlas.saveImage(folder / (name + ".png"));
      writeFile(folder / (name + ".atlas"),
                Json::parse(atlas.sheetData())->set("image", name + ".png").dump());
      writeFile(folder / (name + ".json"), text);
    });
  }
}

}  // namespace quibbel::assets
