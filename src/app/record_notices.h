// Tells the player when the stored record had to be recovered, and when progress cannot be saved
// and can be again.
#pragma once

#include <string>

#include "core/screen.h"

namespace quibbel {

class RecordNotices : public Component {
 public:
  explicit RecordNotices(Config& config);

 private:
  void onSaving(bool works);
  void tell(const std::string& text);
};

}  // namespace quibbel
