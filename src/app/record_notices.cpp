#include "app/record_notices.h"

#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "screens/popups/popupui_class.h"
#include "ui/notice.h"

namespace quibbel {

RecordNotices::RecordNotices(Config& config) : Component(config) {
  Preferences& preferences = config.engine.preferences();
  if (preferences.recovery() == Recovery::fromCopy) {
    showMessage(config,
                "The newest changes to your account could not be read. The game goes on "
                "from the last copy that was saved whole.");
  } else if (preferences.recovery() == Recovery::lost) {
    showMessage(config,
                "Your saved account could not be read, so a new one is made. The damaged "
                "file is kept in the data folder.");
  }
  listen(preferences.savingWorks, &RecordNotices::onSaving);
  if (preferences.isFailing()) onSaving(false);
}

void RecordNotices::onSaving(bool works) {
  if (!works) {
    showMessage(config_,
                "Your progress cannot be saved, as the disk may be full. The game keeps "
                "trying.");
    return;
  }
  showGreenPopupWithText(config_, {.text = "Your progress is saved again."});
}

}  // namespace quibbel
