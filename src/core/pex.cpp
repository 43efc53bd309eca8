/*
 * Cuts the file at each "<" and reads every piece as one tag, gathering all attributes in a single
 * flat record. Nesting is ignored, and a repeated name overwrites the earlier value.
 */
#include "core/pex.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/assets.h"
#include "engine/base/strings.h"

namespace quibbel::Pex {
namespace {

/// `tag` is what follows a "<": the element's name, then its attributes.
void readElement(const std::string& tag, Json& emitter) {
  std::istringstream stream(tag);
  std::string element;
  stream >> element;
  // This skips closing tags, comments and the XML declaration, whose names hold a "/", "!" or "?".
  if (!isAlphanumeric(element)) return;
  std::string attribute;
  std::string value;
  // The quote that opens a value is also the delimiter that ends it, so both kinds work. The
  // closing "/>" has no quote after it and ends the loop.
  for (char quote = 0; std::getline(stream >> std::ws, attribute, '=') && stream >> quote &&
                       std::getline(stream, value, quote);) {
    attribute = all_trim(attribute);
    if (element == "texture") {
      if (attribute == "name") emitter.set("textureName", value);
    } else if (const auto number = Json(value).number()) {
      emitter.set(attribute == "value" ? element : element + attribute, *number);
    }
  }
}

}  // namespace

Json load(const Assets& assets, std::string_view fileName, std::string_view textureFileName) {
  const auto xml = assets.text(fileName);
  if (!xml) throw std::runtime_error("Cannot open " + std::string(fileName));
  Json emitter = Json::object();
  for (const std::string& tag : splitString(*xml, '<')) readElement(tag, emitter);
  // A life span of zero is raised to 1, so the record never holds a zero there.
  if (emitter["particleLifeSpan"] == Json(0)) emitter.set("particleLifeSpan", 1);
  emitter.set("textureFileName",
              textureFileName.empty() ? emitter["textureName"] : Json(textureFileName));
  return emitter;
}

}  // namespace quibbel::Pex
