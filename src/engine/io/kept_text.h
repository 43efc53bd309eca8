// The text of a large JSON tree, kept in pieces between writes, so that writing the tree again
// after a small change costs that change and the copying of the rest, not the writing of it all.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace quibbel {

class KeptText {
 public:
  /// The compact text of `tree`, as `Json::dump` writes it. Every change to the tree since the last
  /// call must have been told to `forget`.
  std::string of(const Json& tree);
  /// The same, written into `text`, whose room is used again: a large record then costs no fresh
  /// memory at each write.
  void of(const Json& tree, std::string& text);
  /// Forgets what was kept of the member that `path` names, and of all it holds.
  void forget(std::span<const std::string_view> path);
  void forgetAll() { root_ = {}; }

 private:
  /// A member of an object. A large object is kept as its members, in their order; anything else
  /// as one text.
  struct Piece {
    std::string name;
    std::string text;
    std::vector<Piece> members;
  };

  static void write(std::string& out, const Json& object, Piece& piece);
  /// Puts the pieces from `first` on in the order of the members, new ones empty.
  static void align(std::vector<Piece>& pieces, const Json::Object& members, std::size_t first);

  Piece root_;
  std::size_t lastSize_ = 0;
};

}  // namespace quibbel
