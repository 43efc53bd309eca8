#include "app/record_notices.h"

#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "screens/popups/popupui_class.h"
#include "ui/notice.h"

namespace quibbel {
namespace {

constexpr auto kFromCopy =
    "The newest changes to your account could not be read. The game goes on from the last copy "
    "that was saved whole.";
constexpr auto kLost =
    "Your saved account could not be read, so a new one is made. The damaged file is kept in the "
    "data folder.";
constexpr auto kCannotSave = "Your progress cannot be saved. The game keeps trying.";

}  // namespace

RecordNotices::RecordNotices(Config& config) : Component(config) {
  Preferences& preferences = config.engine.preferences();
  if (preferences.recovery() == Recovery::fromCopy) {
    tell(kFromCopy);
  } else if (preferences.recovery() == Recovery::lost) {
    tell(kLost);
  }
  listen(preferences.savingWorks, &RecordNotices::onSaving);
  if (preferences.isFailing()) onSaving(false);
}

void RecordNotices::onSaving(bool works) {
  if (!works) {
    failureBox_ = tell(kCannotSave);
    return;
  }
  if (const auto box = failureBox_.lock()) box->close();
  showGreenPopupWithText(config_, {.text = "Your progress is saved again."});
}

std::weak_ptr<popupuiClass> RecordNotices::tell(const std::string& text) {
  // The box is not left current, so that the main menu's own pop-up, which takes the place of the
  // current one, comes above it rather than instead of it.
  const auto box = popupuiClass::new_(config_);
  box->okpopup({.text = text});
  config_.ui.forget<popupuiClass>();
  return box;
}

}  // namespace quibbel
