/*
 * Turns the state of the stored record into pop-ups. The constructor reports what had already
 * happened when the record was loaded, then listens for later changes in saving and in the
 * account. The messages go through tell, and only the box about failed saving is remembered, so
 * that it can be closed when saving works again.
 */
#include "app/record_notices.h"

#include <fmt/format.h>

#include "core/missing_content.h"
#include "data/account_record.h"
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
constexpr auto kCopySetAside =
    "Your saved account was not found, so a new one is made. The copy of the last one is kept in "
    "the data folder.";
constexpr auto kForgotten =
    "The server did not accept your saved account, so it is forgotten here.";
// This text, kForgotten, kBack and kLeftUnread are translated before a file name is joined to
// them, because the joined text would match no translation. The others are handed to tell as they
// stand.
constexpr auto kKeptAs = "A copy of it is kept in the data folder as:";
constexpr auto kBack =
    "The server accepted an account that was kept in the data folder, so the game goes on with "
    "it. It was kept as:";
constexpr auto kLeftUnread =
    "A saved account in the data folder could not be read. It is left as it is, so that nothing "
    "in it is lost, and the game goes on without it. Its file is:";
constexpr auto kCannotSave = "Your progress cannot be saved. The game keeps trying.";

}  // namespace

RecordNotices::RecordNotices(Config& config) : Component(config) {
  Preferences& preferences = config.engine.preferences();
  // The three cases exclude one another, and any other state of recovery says nothing.
  if (preferences.recovery() == Recovery::fromCopy) {
    tell(kFromCopy);
  } else if (preferences.recovery() == Recovery::lost) {
    tell(kLost);
  } else if (preferences.recovery() == Recovery::copySetAside) {
    tell(kCopySetAside);
  }
  listen(preferences.savingWorks, &RecordNotices::onSaving);
  // The signal tells of changes from now on, so a failure that began before this object existed
  // has to be asked for.
  if (preferences.isFailing()) onSaving(false);
  // Without an account record there is nothing to report or to listen to, and the saving notices
  // work alone.
  if (AccountRecord* record = accountRecordOf(config.engine)) {
    if (const auto& left = record->unreadableLeft(); !left.empty()) {
      // Only the last part of the path is shown: for "data/a.bak" the second line of the box reads
      // "a.bak".
      const std::string name = left.filename().string();
      config_.ui.state<MissingContent>().allow(name);
      tell(fmt::format("{}\n{}", translate(kLeftUnread), name));
    }
    listen(record->accountKept, &RecordNotices::onAccountKept);
    listen(record->accountBack, &RecordNotices::onAccountBack);
  }
}

void RecordNotices::onAccountKept(const std::filesystem::path& kept) {
  std::string text = translate(kForgotten);
  // An empty path means that there is no copy to name, and the box then holds the first sentence
  // alone. Otherwise it has three lines: the sentence, kKeptAs and the file name.
  if (!kept.empty()) {
    // A file's name is shown as it is in every language.
    const std::string name = kept.filename().string();
    config_.ui.state<MissingContent>().allow(name);
    text += fmt::format("\n{}\n{}", translate(kKeptAs), name);
  }
  // The loading scene that a forgotten account starts again clears the screen as it begins.
  after(0, [this, text] { tell(text); });
}

void RecordNotices::onAccountBack(const std::filesystem::path& kept) {
  const std::string name = kept.filename().string();
  config_.ui.state<MissingContent>().allow(name);
  tell(fmt::format("{}\n{}", translate(kBack), name));
}

void RecordNotices::onSaving(bool works) {
  if (!works) {
    failureBox_ = tell(kCannotSave);
    return;
  }
  // The lock gives null when the box is already gone, and then only the green notice appears.
  if (const auto box = failureBox_.lock()) box->close();
  showGreenPopupWithText(config_, {.text = "Your progress is saved again."});
}

// Answers a weak pointer, so that failureBox_ does not keep a closed box alive.
std::weak_ptr<popupuiClass> RecordNotices::tell(const std::string& text) {
  // The box is not left current, so that the main menu's own pop-up, which takes the place of the
  // current one, comes above it rather than instead of it.
  const auto box = popupuiClass::new_(config_);
  box->okpopup({.text = text});
  config_.ui.forget<popupuiClass>();
  return box;
}

}  // namespace quibbel
