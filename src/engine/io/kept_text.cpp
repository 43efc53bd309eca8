/*
 * Writes a tree by joining stored member texts, making anew only those that are empty. Values are
 * not compared with what is stored, so a change that `forget` was not told of leaves the old text
 * in the result. The root object is split into members whatever its size, nested ones from 32
 * members on.
 */
#include "engine/io/kept_text.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace quibbel {
namespace {

/// Objects of fewer members are written whole when one of them changes: for them the pieces
/// would cost more than they save.
constexpr std::size_t kFewestKeptMembers = 32;

bool isKeptInMembers(const Json& value) {
  return value.isObject() && value.size() >= kFewestKeptMembers;
}

}  // namespace

std::string KeptText::of(const Json& tree) {
  std::string text;
  of(tree, text);
  return text;
}

void KeptText::of(const Json& tree, std::string& text) {
  text.clear();
  text.reserve(lastSize_ + lastSize_ / 8);
  if (tree.isObject()) {
    write(text, tree, root_);
  } else {
    appendJson(text, tree);
  }
  lastSize_ = text.size();
}

void KeptText::write(std::string& out, const Json& object, Piece& piece) {
  piece.text.clear();
  const Json::Object& members = object.members();
  std::vector<Piece>& pieces = piece.members;
  out += '{';
  for (std::size_t index = 0; index < members.size(); ++index) {
    const auto& [name, value] = members[index];
    // Before `index` the pieces and members agree by name, so only the rest needs putting in
    // order.
    if (index >= pieces.size() || pieces[index].name != name) align(pieces, members, index);
    if (index > 0) out += ',';
    appendJsonString(out, name);
    out += ':';
    Piece& member = pieces[index];
    if (isKeptInMembers(value)) {
      write(out, value, member);
      continue;
    }
    // An object that shrank from 32 members to 31 becomes one text here.
    member.members.clear();
    // Empty can stand for "not written yet", since no JSON value has an empty text.
    if (member.text.empty()) appendJson(member.text, value);
    out += member.text;
  }
  out += '}';
  // Drops the pieces of members removed at the end, where no name differed.
  pieces.resize(members.size());
}

// With pieces a, b, c, members a, c, d and `first` 1, c keeps its text, d starts empty and b is
// dropped.
void KeptText::align(std::vector<Piece>& pieces, const Json::Object& members, std::size_t first) {
  std::unordered_map<std::string, Piece> old;
  for (auto piece = pieces.begin() + static_cast<std::ptrdiff_t>(first); piece != pieces.end();
       ++piece) {
    // The piece takes its own name along as it moves, so the key must be a copy.
    std::string name = piece->name;
    old.emplace(std::move(name), std::move(*piece));
  }
  pieces.resize(first);
  pieces.reserve(members.size());
  for (auto member = members.begin() + static_cast<std::ptrdiff_t>(first); member != members.end();
       ++member) {
    const auto found = old.find(member->first);
    pieces.push_back(found == old.end() ? Piece{.name = member->first} : std::move(found->second));
  }
}

void KeptText::forget(std::span<const std::string_view> path) {
  if (path.empty()) return forgetAll();
  Piece* parent = &root_;
  for (auto name = path.begin(); name != path.end(); ++name) {
    std::vector<Piece>& pieces = parent->members;
    const auto found = std::ranges::find_if(
        pieces, [&](const Piece& piece) { return isNamed(piece.name, *name); });
    // Nothing is kept under this name, so the next write makes its text anyway.
    if (found == pieces.end()) return;
    // What lies inside a piece kept as one text goes with it.
    if (!found->text.empty() || name + 1 == path.end()) {
      *found = Piece{.name = found->name};
      return;
    }
    parent = &*found;
  }
}

}  // namespace quibbel
