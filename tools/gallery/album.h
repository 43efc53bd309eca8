// A tour that writes a picture at each stop, and contact sheets of them all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/gallery/tour.h"

namespace quibbel::gallery {

struct Shot {
  std::string name;
  /// A small copy, for the contact sheet.
  std::shared_ptr<Bitmap> thumbnail;
};

class Album final : public Tour {
 public:
  /// Pictures are written to files whose paths start with `prefix`.
  explicit Album(std::string prefix) : prefix_(std::move(prefix)) {}

  void add(const std::string& name, const Bitmap& picture) override;
  void writeContactSheets() const;

 private:
  void stopAt(test::Player& player, const std::string& name) override;

  std::string prefix_;
  std::vector<Shot> shots_;
};

}  // namespace quibbel::gallery
