#include "engine/io/preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/json_parser.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"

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
/// Names the server whose account a store holds.
constexpr std::string_view kServerKey = "server";

std::optional<Json> parseRecord(std::string_view text) {
  auto stored = parseJson(text, kDeepestFile);
  if (stored && stored->isObject()) return stored;
  return std::nullopt;
}

/// The record's own name, which the files of each server's account carry too.
constexpr std::string_view kRecordName = "preferences";

/// One file for each server, with a name that any folder takes.
std::string fileNameFor(std::string_view server) {
  std::string name = std::string(kRecordName) + "-";
  for (const char c : server) {
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
    name += plain ? c : '_';
  }
  return name + ".json";
}

/// Makes `items` equal to `wanted`, a list of another length, copying only what lies between the
/// ends that they share: a line added to a conversation, or an id put in front of a long list,
/// copies only itself.
void replaceMiddle(Json::Array& items, const Json::Array& wanted) {
  const std::size_t shortest = std::min(items.size(), wanted.size());
  std::size_t front = 0;
  while (front < shortest && items[front] == wanted[front]) ++front;
  std::size_t back = 0;
  while (back < shortest - front &&
         items[items.size() - 1 - back] == wanted[wanted.size() - 1 - back]) {
    ++back;
  }
  const auto at = [](auto& list, std::size_t index) {
    return list.begin() + static_cast<std::ptrdiff_t>(index);
  };
  items.erase(at(items, front), at(items, items.size() - back));
  items.insert(at(items, front), at(wanted, front), at(wanted, wanted.size() - back));
}

/// Makes `stored` equal to `wanted`, in its order, and copies only the values that differ.
/// Answers whether any did; an order alone is no change.
bool takeChanges(Json& stored, const Json& wanted) {
  if (stored.isArray() && wanted.isArray() && stored.size() == wanted.size()) {
    bool changed = false;
    Json::Array& items = stored.editItems();
    for (std::size_t index = 0; index < items.size(); ++index) {
      changed = takeChanges(items[index], wanted.at(index)) || changed;
    }
    return changed;
  }
  if (stored.isArray() && wanted.isArray()) {
    replaceMiddle(stored.editItems(), wanted.items());
    return true;
  }
  if (!stored.isObject() || !wanted.isObject()) {
    if (stored == wanted) return false;
    stored = wanted;
    return true;
  }
  const Json::Object& members = wanted.members();
  Json::Object& inPlace = stored.editMembers();
  bool changed = false;
  if (inPlace.size() == members.size() &&
      std::ranges::equal(inPlace, members, {}, &Json::Member::first, &Json::Member::first)) {
    for (std::size_t index = 0; index < members.size(); ++index) {
      changed = takeChanges(inPlace[index].second, members[index].second) || changed;
    }
    return changed;
  }
  Json::Object old = std::move(inPlace);
  Json::Object kept;
  kept.reserve(members.size());
  changed = old.size() != members.size();
  std::size_t inStep = 0;
  for (;
       inStep < members.size() && inStep < old.size() && old[inStep].first == members[inStep].first;
       ++inStep) {
    changed = takeChanges(old[inStep].second, members[inStep].second) || changed;
    kept.push_back(std::move(old[inStep]));
  }
  if (inStep < members.size()) {
    std::unordered_map<std::string_view, Json*> rest;
    rest.reserve(old.size() - inStep);
    for (std::size_t index = inStep; index < old.size(); ++index) {
      rest.emplace(old[index].first, &old[index].second);
    }
    for (std::size_t index = inStep; index < members.size(); ++index) {
      const auto& [name, value] = members[index];
      const auto found = rest.find(name);
      if (found == rest.end()) {
        kept.emplace_back(name, value);
        changed = true;
        continue;
      }
      changed = takeChanges(*found->second, value) || changed;
      kept.emplace_back(name, std::move(*found->second));
      rest.erase(found);
    }
  }
  stored = Json::objectOf(std::move(kept));
  return changed;
}

/// Puts `value` under `name` in `parent`, where null takes it away; answers whether that changed
/// it.
bool storeIn(Json& parent, std::string_view name, const Json& value) {
  if (!value.isNull()) return takeChanges(parent.edit(name), value);
  if (!parent.has(name)) return false;
  parent.erase(name);
  return true;
}

}  // namespace

Preferences::Preferences(Runtime& runtime, fs::path file) : Owner(runtime), file_(std::move(file)) {
  load();
  listen(runtime.frameEnd, [this] {
    settle(writer_.takeOutcome());
    if (!unwritten_ || runtime_.now() < nextTry_ || writer_.isBusy() || isHeld()) return;
    startWrite();
    settle(writer_.takeOutcome());
  });
}

Preferences::~Preferences() {
  if (!flush() || copyIsCurrent_) return;
  const std::string text = text_.of(values_);
  if (readsBack(text)) keepCopy(text);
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
  return !unwritten_ || write();
}

bool Preferences::write() {
  if (isHeld()) return true;
  settle(writer_.wait());
  startWrite();
  return settle(writer_.wait());
}

bool Preferences::isHeld() const {
  // A record that awaits its server's claim stays as it is on disk until then, unless it has to be
  // put back from the copy.
  return !claimant_.empty() && recovery_ == Recovery::none;
}

void Preferences::startWrite() {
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
    fmt::print(stderr, "Could not save {}: {}; trying again.\n", file_.string(),
               outcome->failure.message());
  }
  runtime_.raise(savingWorks, written);
  return written;
}

void Preferences::load() {
  std::error_code error;
  const bool there = fs::exists(file_, error);
  if (error)
    throw DataFolderError(fmt::format("Cannot read {}: {}.", file_.string(), error.message()));
  if (!there) {
    // A stop between setting a damaged file aside and writing the copy back in its place leaves
    // only the copy.
    if (fs::exists(copyFile(), error)) recoverFromCopy();
    return;
  }
  const auto text = readFile(file_);
  if (!text) throw DataFolderError(fmt::format("Cannot read {}.", file_.string()));
  if (auto stored = parseRecord(*text)) {
    values_ = std::move(*stored);
    text_.forgetAll();
    keepCopy(*text);
    return;
  }
  if (!setFileAside()) {
    throw DataFolderError(fmt::format("Cannot set the damaged {} aside.", file_.string()));
  }
  recoverFromCopy();
}

void Preferences::recoverFromCopy() {
  auto copy = parseRecord(readFile(copyFile()).value_or(""));
  recovery_ = copy ? Recovery::fromCopy : Recovery::lost;
  if (!copy) return;
  values_ = std::move(*copy);
  text_.forgetAll();
  unwritten_ = true;
  fmt::print(stderr, "Started from the copy {}.\n", copyFile().string());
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
    fmt::print(stderr, "Could not keep the copy {}: {}.\n", copyFile().string(), failure.message());
  }
}

fs::path Preferences::copyFile() const { return file_.string() + ".backup"; }

bool Preferences::setFileAside() const {
  std::error_code error;
  fs::path aside;
  int number = 1;
  do {
    aside = fmt::format("{}.unreadable-{}", file_.string(), number++);
  } while (fs::exists(aside, error));
  fs::rename(file_, aside, error);
  if (!error) fmt::print(stderr, "The preferences were unreadable; kept as {}.\n", aside.string());
  return !error;
}

void Preferences::awaitClaim(std::string server, fs::path ownFile) {
  claimant_ = std::move(server);
  claimantFile_ = std::move(ownFile);
  // A new record holds no account yet.
  if (values_.members().empty()) claim();
}

void Preferences::claim() {
  if (claimant_.empty()) return;
  save(kServerKey, std::exchange(claimant_, {}));
  claimantFile_.clear();
}

bool Preferences::leaveUnclaimed() {
  if (claimant_.empty()) return false;
  writer_.wait();
  file_ = std::exchange(claimantFile_, {});
  values_ = Json::object();
  text_.forgetAll();
  recovery_ = Recovery::none;
  unwritten_ = false;
  copyIsCurrent_ = false;
  nextTry_ = 0;
  nextCopy_ = 0;
  load();
  claim();
  return true;
}

fs::path documentsFolderOf(const fs::path& file) {
  const std::string name = file.stem().string();
  const std::string_view server =
      name.starts_with(kRecordName) ? std::string_view(name).substr(kRecordName.size()) : "";
  return file.parent_path() / fmt::format("documents{}", server);
}

std::shared_ptr<Preferences> openPreferences(Runtime& runtime, const fs::path& folder,
                                             std::string_view server) {
  auto first = std::make_shared<Preferences>(runtime, folder / "preferences.json");
  if (server.empty()) return first;
  const Json owner = first->get(kServerKey);
  if (owner.asString() == server) return first;
  fs::path own = folder / fileNameFor(server);
  std::error_code error;
  // A server that was refused the account of the unmarked file has a file of its own already. One
  // that cannot be looked for is opened, which says why.
  const bool ownThere = fs::exists(own, error) || error;
  if (owner.isNull() && !ownThere) {
    first->awaitClaim(std::string(server), std::move(own));
    return first;
  }
  first.reset();
  return std::make_shared<Preferences>(runtime, own);
}

}  // namespace quibbel
