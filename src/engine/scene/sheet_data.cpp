/*
 * Reads a JSON asset and turns its list of frames into `ImageSheet::Frame` values; the two steps
 * are separate, so a caller can also read other fields from the same parsed data.
 */
#include "engine/scene/sheet_data.h"

#include "engine/assets.h"
#include "engine/base/json.h"

namespace quibbel {

Json readJsonAsset(const Assets& assets, std::string_view name) {
  return Json::parse(assets.text(name).value_or("")).value_or(Json());
}

std::vector<ImageSheet::Frame> readSheetFrames(const Json& data) {
  std::vector<ImageSheet::Frame> frames;
  for (const Json& frame : data["frames"].items()) {
    frames.push_back({frame["name"].asString(),
                      {frame["x"].asDouble(), frame["y"].asDouble(), frame["width"].asDouble(),
                       frame["height"].asDouble()}});
  }
  return frames;
}

}  // namespace quibbel
