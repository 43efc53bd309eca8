// The drawings that practice players know, from assets/sketches.txt, which explains its notation.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace quibbel {
class Random;
}

namespace quibbel::server {

class Sketchbook {
 public:
  Sketchbook();

  std::vector<std::string> words() const;
  /// A word that can be drawn and is not in `used`, while there is one; it is added there.
  std::string pick(Random& random, std::set<std::string>& used) const;
  /// The draw events that make the picture, as a client would send them.
  std::vector<Json> events(const std::string& word) const;
  std::vector<std::string> codes(const std::string& word) const;

 private:
  std::map<std::string, std::string> notations_;
};

}  // namespace quibbel::server
