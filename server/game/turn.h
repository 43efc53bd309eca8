// One turn of a real-time game, from the word offer to the reveal: what its players may do in it,
// and what they are told. The game moves it on once a second.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "server/core/context.h"
#include "server/game/aids.h"
#include "server/game/table.h"

namespace quibbel::server {

class Turn {
 public:
  enum class Phase { choosing, drawing, revealing, done };
  /// Each word costs as many power-ups as its place says, so the first is free.
  using Offer = std::array<const Word*, 4>;

  /// `onChosen` is told of the drawer's choice, after which the game calls `start`.
  Turn(Context& context, Table& table, const Seat& drawer, Offer offer, Callback onChosen);

  void tick();
  /// Ends the turn early, because its drawer or its last guesser has gone.
  void abandon();

  Json choose(const std::string& uid, const Json& request);
  /// Begins the drawing of the chosen word, or of the free one when nothing was chosen.
  void start();
  /// `from` is the connection that sent it, which alone of the sender's has seen it.
  void draw(const std::string& uid, const Json& event, ConnectionId from = 0);
  void guess(const std::string& uid, const Json& request);
  Json hint(const std::string& uid, const Json& request);

  /// Repeats the word offer for a player who may have missed it.
  void repeatOffer(const std::string& uid) const;
  /// The state of a turn past its choice, for a player who has kept `drawCount` of its codes.
  Json resume(const std::string& uid, int drawCount);
  /// The player's count of codes no longer tells which of them have arrived.
  void distrustCount(const std::string& uid) { players_[uid].canvas = Canvas::unknown; }

  Phase phase() const { return phase_; }
  bool chosen() const { return chosen_; }
  const std::string& drawer() const { return drawer_; }
  /// Empty while nobody has found the word.
  const std::string& guesser() const { return guesser_; }
  const Word& word() const { return *offer_.at(price_); }
  int marks() const { return marks_; }
  /// Since the phase began.
  int secondsPassed() const { return secondsPassed_; }

 private:
  /// What a player's canvas holds: the first codes of this turn, another turn's, or anything.
  enum class Canvas { thisTurn, otherTurn, unknown };

  /// What the turn knows of one player.
  struct Player {
    Canvas canvas = Canvas::thisTurn;
    std::vector<Letter> hints;
    bool extended = false;
    /// Purchases that the others have not heard of yet.
    int unannouncedHints = 0;
    int unannouncedExtensions = 0;
  };

  void enter(Phase phase, int seconds);
  Json offerPush() const;
  void tellChoiceTime() const;
  void tickDrawing();
  bool keepsStrokeWhole(const Json& event, ConnectionId from);
  void record(const std::string& uid, const std::string& code, ConnectionId from);
  void extend(const std::string& uid, const Json& event, ConnectionId from);
  void announcePurchase(const Seat& seat, bool hint);
  void reward(Seat& guesser);
  void reveal();
  Json codesSince(const std::string& uid, int drawCount);

  Context& context_;
  const Pace& pace_;
  Table& table_;
  std::string drawer_;
  Json drawerName_;
  Offer offer_;
  Callback onChosen_;
  int price_ = 0;
  bool chosen_ = false;
  Phase phase_ = Phase::choosing;
  int secondsLeft_ = 0;
  int secondsPassed_ = 0;
  std::vector<std::string> codes_;
  int marks_ = 0;
  /// The drawer's connection that began the last stroke.
  ConnectionId strokeFrom_ = 0;
  /// Given to everybody late in the turn.
  std::vector<Letter> freeLetters_;
  std::map<std::string, Player> players_;
  std::string guesser_;
};

}  // namespace quibbel::server
