#include "engine/io/preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/json_parser.h"
#include "engine/base/log_line.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/tree_changes.h"

namespace quibbel {
namespace {

namespace fs = std::filesystem;

/// What a peer sent is stored some levels further in than it came. With a peer's limit, one deeply
/// nested reply would make the whole file unreadable.
constexpr std::size_t kDeepestFile = 4 * kDeepestJson;
/// How long a write that failed waits before it is tried again.
constexpr double kRetryTime = 1000;
/// How often at most the copy kept beside the file follows it while the game runs. The end of a
/// run brings it up to date.
constexpr double kCopyInterval = 60'000;
/// What a damaged file is set aside as.
constexpr std::string_view kDamaged = "unreadable";

/// Puts `value` under `name` in `parent`, where null takes it away; answers whether that changed
/// it.
bool storeIn(Json& parent, std::string_view name, const Json& value) {
  if (!value.isNull()) return takeChanges(parent.edit(name), value);
  if (!parent.has(name)) return false;
  parent.erase(name);
  return true;
}

}  // namespace

Preferences::Preferences(Runtime& runtime, fs::path file, PreferencesOptions options)
    : Owner(runtime), file_(std::move(file)), options_(std::move(options)) {
  noteFolder();
  load();
  listen(runtime.frameEnd, [this] {
    settle(writer_.takeOutcome());
    if (!unwritten_ || held_ || runtime_.now() < nextTry_ || writer_.isBusy()) return;
    startWrite();
    settle(writer_.takeOutcome());
  });
}

Preferences::~Preferences() {
  if (flush() && !copyIsCurrent_) {
    const std::string text = text_.of(values_);
    if (readsBack(text)) keepCopy(text);
  }
  if (folder_ >= 0) ::close(folder_);
}

void Preferences::save(std::string_view key, const Json& value) {
  if (!storeIn(values_, key, value)) return;
  const std::string_view path[] = {key};
  text_.forget(path);
  unwritten_ = true;
}

void Preferences::saveInside(std::string_view key, std::initializer_list<std::string_view> path,
                             const Json& value) {
  if (path.size() == 0) return save(key, value);
  Json* parent = &values_.edit(key);
  // Making an object on the way changes the tree too.
  bool reshaped = false;
  for (auto name = path.begin(); name + 1 != path.end(); ++name) {
    reshaped = reshaped || !parent->isObject();
    parent = &parent->edit(*name);
  }
  if (!storeIn(*parent, *(path.end() - 1), value) && !reshaped) return;
  std::vector<std::string_view> whole{key};
  whole.insert(whole.end(), path.begin(), path.end());
  text_.forget(whole);
  unwritten_ = true;
}

bool Preferences::flush() {
  settle(writer_.wait());
  return (!unwritten_ && folderInPlace()) || writeNow();
}

bool Preferences::write() { return !held_ && writeNow(); }

bool Preferences::writeNow() {
  settle(writer_.wait());
  startWrite();
  return settle(writer_.wait());
}

void Preferences::startWrite() {
  if (!folderInPlace()) {
    // Writing by the same name would land in the folder of whoever made the new one.
    settle(RecordWritten{.failure = std::make_error_code(std::errc::no_such_file_or_directory)});
    return;
  }
  const bool copyDue = runtime_.now() >= nextCopy_;
  std::string text = writer_.takeRoom();
  text_.of(values_, text);
  writer_.start({.file = file_, .text = std::move(text), .copy = copyDue ? copyFile() : ""});
  // What changes while the write is under way is due again.
  unwritten_ = false;
}

bool Preferences::settle(const std::optional<RecordWritten>& outcome) {
  if (!outcome) return !unwritten_;
  const bool written = outcome->written();
  copyIsCurrent_ = (copyIsCurrent_ && !written) || outcome->copyKept();
  if (outcome->copyTried) noteCopy(outcome->copyFailure);
  unwritten_ = unwritten_ || !written;
  nextTry_ = written ? 0 : runtime_.now() + kRetryTime;
  if (written != failing_) return written;
  failing_ = !written;
  if (failing_) {
    logLine("Could not save {}: {}; trying again.\n", file_.string(), outcome->failure.message());
  }
  runtime_.raise(savingWorks, written);
  return written;
}

void Preferences::moveTo(fs::path file) {
  // A write under way was of the other file, which this leaves.
  writer_.wait();
  file_ = std::move(file);
  noteFolder();
  values_ = Json::object();
  text_.forgetAll();
  recovery_ = Recovery::none;
  setAside_.clear();
  held_ = false;
  unwritten_ = false;
  copyIsCurrent_ = false;
  nextTry_ = 0;
  nextCopy_ = 0;
  load();
}

fs::path Preferences::keepAside(std::string_view why) {
  fs::path aside = freeNameBeside(file_, why);
  std::error_code failure;
  // A second name for a file takes no room, and a full disk leaves room for nothing else: the file
  // as it was last written stands in, or the copy where that file is damaged.
  const auto nameWhole = [&](const fs::path& path) {
    return parseRecord(readFile(path).value_or("")) && addFileName(path, aside);
  };
  if (!writeFileAtomically(aside, text_.of(values_), failure) && !nameWhole(file_) &&
      !nameWhole(copyFile())) {
    logLine("Could not keep the preferences as {}: {}.\n", aside.string(), failure.message());
    return {};
  }
  logLine("The preferences are kept as {}.\n", aside.string());
  // What is kept aside is about to go from the store, and the copy follows at once, so that it
  // never brings that back in place of a record that was written without it.
  nextCopy_ = 0;
  return aside;
}

void Preferences::load() {
  std::error_code error;
  const bool there = fs::exists(file_, error);
  if (error)
    throw DataFolderError(fmt::format("Cannot read {}: {}.", file_.string(), error.message()));
  if (!there) {
    // The file is never missing while its copy is put back in its place, so a copy alone is one
    // that stayed when the file was deleted, and starting from it would bring back what the player
    // wanted gone. It is looked at whenever something stands at its name, so that one which
    // cannot be moved is reported.
    if (!fs::exists(fs::symlink_status(copyFile(), error))) return;
    if (!moveAside(copyFile(), "old")) {
      throw DataFolderError(fmt::format("Cannot set {} aside.", copyFile().string()));
    }
    recovery_ = Recovery::copySetAside;
    return;
  }
  const auto text = readFile(file_);
  if (!text) throw DataFolderError(fmt::format("Cannot read {}.", file_.string()));
  if (auto stored = parseRecord(*text); stored && !fallsShortOfCopy(*stored)) {
    values_ = std::move(*stored);
    text_.forgetAll();
    keepCopy(*text);
    return;
  }
  loadFromCopy(*text);
}

void Preferences::loadFromCopy(const std::string& damaged) {
  std::optional<std::string> copyText;
  std::error_code error;
  if (fs::exists(fs::symlink_status(copyFile(), error))) {
    copyText = readFile(copyFile());
    if (!copyText) throw DataFolderError(fmt::format("Cannot read {}.", copyFile().string()));
  }
  auto copy = copyText ? parseRecord(*copyText) : std::nullopt;
  if (options_.mayRepair && !options_.mayRepair(copy.value_or(Json()))) {
    recovery_ = Recovery::leftAlone;
    return;
  }
  // A file that its copy puts back keeps its place until the copy is written over it, so that a
  // stop at any moment leaves one or the other there.
  const bool setAside = copy ? keepBeside(file_, kDamaged, damaged) : moveAside(file_, kDamaged);
  if (!setAside) {
    throw DataFolderError(fmt::format("Cannot set the damaged {} aside.", file_.string()));
  }
  // A damaged copy is kept too: the next copy would take its place.
  if (copyText && !copy && !moveAside(copyFile(), kDamaged)) {
    throw DataFolderError(fmt::format("Cannot set the damaged {} aside.", copyFile().string()));
  }
  recovery_ = copy ? Recovery::fromCopy : Recovery::lost;
  if (!copy) return;
  values_ = std::move(*copy);
  text_.forgetAll();
  logLine("Started from the copy {}.\n", copyFile().string());
  unwritten_ = !writeNow();
}

std::optional<Json> Preferences::parseRecord(std::string_view text) const {
  auto stored = parseJson(text, kDeepestFile);
  if (!stored || !stored->isObject()) return std::nullopt;
  if (options_.usable && !options_.usable(*stored)) return std::nullopt;
  return stored;
}

bool Preferences::fallsShortOfCopy(const Json& stored) const {
  // The copy is read only for a file that lacks something, so that a whole one costs no more.
  if (!options_.lacksWhatItHeld || !options_.lacksWhatItHeld(stored)) return false;
  const auto copy = parseRecord(readFile(copyFile()).value_or(""));
  return copy && !options_.lacksWhatItHeld(*copy);
}

void Preferences::noteFolder() {
  if (folder_ >= 0) ::close(folder_);
  folder_ = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool Preferences::folderInPlace() const {
  if (folder_ < 0) return true;
  struct stat held {};
  struct stat named {};
  return ::fstat(folder_, &held) == 0 && ::stat(file_.parent_path().c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool Preferences::readsBack(const std::string& text) const { return readFile(file_) == text; }

void Preferences::keepCopy(const std::string& whole) {
  const std::error_code failure = keepCopyOf(whole, copyFile());
  copyIsCurrent_ = !failure;
  noteCopy(failure);
}

void Preferences::noteCopy(std::error_code failure) {
  // One that cannot be kept is tried again with the next, not at every write.
  nextCopy_ = runtime_.now() + kCopyInterval;
  if (failure) {
    logLine("Could not keep the copy {}: {}.\n", copyFile().string(), failure.message());
  }
}

fs::path Preferences::copyFile() const { return file_.string() + ".backup"; }

bool Preferences::moveAside(const fs::path& path, std::string_view why) {
  const fs::path aside = freeNameBeside(path, why);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return false;
  logLine("{} is set aside as {}.\n", path.string(), aside.string());
  if (setAside_.empty()) setAside_ = aside;
  return true;
}

bool Preferences::keepBeside(const fs::path& path, std::string_view why,
                             const std::string& content) {
  const fs::path aside = freeNameBeside(path, why);
  if (!addFileName(path, aside) && !writeFileAtomically(aside, content)) return false;
  logLine("{} is kept as {}.\n", path.string(), aside.string());
  if (setAside_.empty()) setAside_ = aside;
  return true;
}

fs::path freeNameBeside(const fs::path& path, std::string_view why) {
  std::error_code error;
  fs::path aside;
  int number = 1;
  do {
    aside = fmt::format("{}.{}-{}", path.string(), why, number++);
  } while (fs::exists(fs::symlink_status(aside, error)));
  return aside;
}

}  // namespace quibbel
