// Tells the player when the stored record had to be recovered or an account was forgotten, and
// when progress cannot be saved and can be again.
#pragma once

#include <filesystem>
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
  /// Says where the account that the server would not accept is kept.
  void onAccountKept(const std::filesystem::path& kept);
  /// Says which kept account plays again.
  void onAccountBack(const std::filesystem::path& kept);
  std::weak_ptr<popupuiClass> tell(const std::string& text);

  /// Goes once progress is saved again.
  std::weak_ptr<popupuiClass> failureBox_;
};

}  // namespace quibbel
