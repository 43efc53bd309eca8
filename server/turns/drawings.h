// The drawings of turn-based games: the strokes of one that is being made, and the zip archives of
// the finished ones, which clients fetch over HTTP.
#pragma once

#include <string>
#include <vector>

#include "server/core/context.h"
#include "server/turns/duel.h"

namespace quibbel::server {

class Drawings {
 public:
  explicit Drawings(Context& context);

  void addStroke(const std::string& game, const std::string& code);
  /// Hands over the game's draw codes so far, and forgets them.
  std::vector<std::string> takeStrokes(const std::string& game);

  /// Answers the new archive's name. Anybody who knows it can fetch the drawing, so it cannot be
  /// guessed.
  std::string pack(const std::string& game, const std::vector<std::string>& codes);
  static std::string link(const std::string& origin, const std::string& archive);
  /// Deletes the game's archives that none of `turns` refers to.
  void keepOnly(const std::string& game, const std::vector<DuelTurn>& turns);

 private:
  std::optional<HttpReply> download(const std::string& file);

  Database& database_;
};

}  // namespace quibbel::server
