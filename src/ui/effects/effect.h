// The base of the short animations that screens drop over their controls. Each is made by
// `config.ui.open<coinFillAnim>(effectParams{.at = ...})`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/screen.h"
#include "ui/spine_custom.h"

namespace quibbel {

struct effectParams {
  /// The top level of the stage unless given.
  std::optional<Group> group;
  /// The centre of the screen unless given.
  std::optional<Point> at;
  std::optional<double> scale;
  /// Blocks every touch while the effect lives.
  bool rec = false;

  // The kinds; each effect says which of them it reads.
  bool hint = false;
  bool extendTime = false;
  bool heartFill = false;
  bool collectCoin = false;
  bool collectTrophy = false;
  bool collectHearts = false;
  bool heartLose = false;
  bool playReal = false;
};

class Effect : public Screen {
 public:
  void removeSelf() { close(); }
  spineCustom& skeleton() const { return *skeleton_; }

 protected:
  struct Look {
    std::string name;
    /// Under images/spine_assets/.
    std::string folder;
    /// For a caller that gives none.
    double scale = 1;
    double speed = 1;
  };

  Effect(Config& config, const effectParams& params, const Look& look);

  /// Plays `first` once, which takes no time on the first frame, and then `action`.
  void playAfter(const std::string& first, AnimationParams action);
  /// Where the skeleton stands.
  Point origin() const { return skeleton_->skeletonGroup().position(); }
  bool isLanguage(std::string_view code) const { return globals().newLang == code; }

 private:
  std::shared_ptr<spineCustom> skeleton_;
};

}  // namespace quibbel
