/*
 * Walks a stored tree and a wanted one side by side and edits the stored one in place, so that
 * values which already match are kept. takeChanges recurses through objects and through arrays of
 * equal length; arrays of different lengths go to replaceMiddle, and other pairs are compared and
 * assigned whole. The answer of each level is joined into that of the level above.
 */
#include "engine/io/tree_changes.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace quibbel {
namespace {

/// Makes `items` equal to `wanted`, a list of another length, copying only what lies between the
/// ends that they share: a line added to a conversation, or an id put in front of a long list,
/// copies only itself.
void replaceMiddle(Json::Array& items, const Json::Array& wanted) {
  const std::size_t shortest = std::min(items.size(), wanted.size());
  std::size_t front = 0;
  while (front < shortest && items[front] == wanted[front]) ++front;
  std::size_t back = 0;
  // Stopping at `shortest - front` keeps the two shared ends from overlapping: from [1, 1] to [1,
  // 1, 1], front is 2 and back stays 0, so one item is inserted at the end.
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

}  // namespace

bool takeChanges(Json& stored, const Json& wanted) {
  if (stored.isArray() && wanted.isArray() && stored.size() == wanted.size()) {
    bool changed = false;
    Json::Array& items = stored.editItems();
    for (std::size_t index = 0; index < items.size(); ++index) {
      // The call stands before `changed`, or the short circuit would skip the items after the
      // first that differs.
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
  // A member that is only dropped shows in the size alone; with equal sizes a new name shows in
  // the lookup below, and a mere reordering leaves this false.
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
      // The name is copied from the wanted member, since the key in `rest` still views the one in
      // `old`.
      kept.emplace_back(name, std::move(*found->second));
      rest.erase(found);
    }
  }
  stored = Json::objectOf(std::move(kept));
  return changed;
}

}  // namespace quibbel
