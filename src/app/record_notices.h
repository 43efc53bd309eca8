// Tells the player when the stored record had to be recovered, and when progress cannot be saved
// and can be again.
#pragma once

#include <memory>
#include <string>

#include "core/screen.h"

namespace quibbel {

class popupuiClass;

class RecordNotices : public Component {
 public:
  explicit RecordNotices(Config& config);

 private:
  void onSaving(bool works);
  std::weak_ptr<popupuiClass> tell(const std::string& text);

  /// Goes once progress is saved again.
  std::weak_ptr<popupuiClass> failureBox_;
};

}  // namespace quibbel
