// "How to play with friends?": two buttons, each of which unfolds its explanation.
#pragma once

#include <string>

#include "core/screen.h"
#include "ui/texture_manager.h"

namespace quibbel::social {

class InviteTutorial : public Screen {
 public:
  /// `at` is the centre of the heading. The info form begins with both explanations open; the
  /// plain form, which stands in for an empty list, has room for only one at a time.
  InviteTutorial(Config& config, const Group& parent, Point at, bool infoForm);

 private:
  void addHeading();
  void drawTopics();
  void addToggle(const std::string& caption, double y, bool& open, bool& other);
  double createQblInstalledBase(double y);
  void createNotInstalledQblBase(double y);
  void addWords(const Group& line, const std::string& translated);

  Texture atlas_;
  bool infoForm_;
  bool installedOpen_;
  bool notInstalledOpen_;
  Group topics_;
};

}  // namespace quibbel::social
