#include "engine/io/preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/base/json_parser.h"
#include "engine/io/files.h"

namespace quibbel {
namespace {

namespace fs = std::filesystem;

/// What a peer sent is stored some levels further in than it came. With a peer's limit, one deeply
/// nested reply would make the whole file unreadable.
constexpr std::size_t kDeepestFile = 4 * kDeepestJson;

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
    if (std::exchange(savedThisFrame_, false)) flush();
  });
}

Preferences::~Preferences() { flush(); }

void Preferences::save(std::string_view key, const Json& value) {
  if (storeIn(values_, key, value)) unwritten_ = savedThisFrame_ = true;
}

void Preferences::saveInside(std::string_view key, std::initializer_list<std::string_view> path,
                             const Json& value) {
  if (path.size() == 0) return save(key, value);
  Json* parent = &values_.edit(key);
  for (auto name = path.begin(); name + 1 != path.end(); ++name) parent = &parent->edit(*name);
  if (storeIn(*parent, *(path.end() - 1), value)) unwritten_ = savedThisFrame_ = true;
}

bool Preferences::flush() {
  if (!unwritten_) return true;
  unwritten_ = unreadableFileInPlace_ || !writeFileAtomically(file_, values_.dump());
  if (unwritten_) fmt::print(stderr, "Could not save {}.\n", file_.string());
  return !unwritten_;
}

void Preferences::load() {
  std::error_code error;
  if (!fs::exists(file_, error) && !error) return;
  auto stored = parseJson(readFile(file_).value_or(""), kDeepestFile);
  if (stored && stored->isObject()) {
    values_ = std::move(*stored);
  } else {
    unreadableFileInPlace_ = !setFileAside();
  }
}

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

}  // namespace quibbel
