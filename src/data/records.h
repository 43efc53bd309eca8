// The records about other players that many screens share. An absent text is empty. A record that
// came from the server keeps its `received` form, so that storing it loses none of its keys.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace quibbel {

struct FriendEntry {
  std::string uid;
  std::string nametoview;
  /// The avatar to draw: the server's `newCurrentAvatar` when it sent one.
  std::string currentAvatar;
  std::string picture;
  bool isSubscribed = false;
  int trophies = 0;
  bool isInParty = false;
  Json received;

  static FriendEntry fromJson(const Json& record);
  /// The entries of a list that are records.
  static std::vector<FriendEntry> listFromJson(const Json& list);
  Json toJson() const;
};

/// The entry with this id, or null.
const FriendEntry* findFriend(const std::vector<FriendEntry>& list, std::string_view uid);
/// Whether there was an entry with this id to remove.
bool eraseFriend(std::vector<FriendEntry>& list, std::string_view uid);

struct FriendLists {
  std::vector<FriendEntry> friends;
  /// Those whose request waits for the player's answer.
  std::vector<FriendEntry> pending;
  std::vector<FriendEntry> removed;
  std::vector<FriendEntry> blocked;

  static FriendLists fromJson(const Json& record);
  Json toJson() const;
};

struct PrivateChatLine {
  /// The receiver: the player's own id on a line that came from the friend.
  std::string friendUid;
  std::string msg;
  /// The friend whose conversation shows the line.
  std::string uidOfMsgToDisplay;
  bool gameInvite = false;
  bool reqAccept = false;

  static PrivateChatLine fromJson(const Json& record);
  Json toJson() const;
};

/// The newest lines that a conversation keeps.
inline constexpr std::size_t kMaxChatLines = 100;

/// Each friend's conversation, oldest line first.
using MsgTable = std::map<std::string, std::vector<PrivateChatLine>>;
/// Each friend's number of unread lines.
using ChatCount = std::map<std::string, int>;

/// Adds a line to its conversation, which keeps its newest hundred.
void appendChatLine(MsgTable& table, const PrivateChatLine& line);

/// One turn of a turn-based game.
struct TurnRecord {
  /// The drawer and the guesser.
  std::string duid;
  std::string guid;
  /// The address of the drawing's archive, once it is drawn.
  std::string dlink;
  /// "guessed" or "skipped", once it is answered.
  std::string guess;
  /// Set on the first turn of a game that still waits for a random opponent.
  bool refUids = false;

  /// Takes a list, or the JSON text of one.
  static std::vector<TurnRecord> listFromJson(const Json& list);
};

/// A turn-based game. The name, avatar, picture and star are the opponent's.
struct TurnGame {
  /// Goes back to the server as it came, as a text or as a number.
  Json game_id;
  std::string player1;
  std::string player2;
  std::string nametoview;
  /// The avatar to draw: the server's `newCurrentAvatar` when it sent one.
  std::string currentAvatar;
  std::string picture;
  bool isSubscribed = false;
  int round = 1;
  /// The epoch second of the last move.
  std::int64_t last_modified = 0;
  bool resigned = false;
  bool showRandom = false;
  /// One or two turns, the later one last.
  std::vector<TurnRecord> turn_details;
  Json received;

  static TurnGame fromJson(const Json& record);
  /// The entries of a list that are records.
  static std::vector<TurnGame> listFromJson(const Json& list);
  Json toJson() const;

  const std::string& opponentOf(std::string_view uid) const;
  /// The archive addresses of the turns that have been drawn.
  std::vector<std::string> drawingLinks() const;
};

/// One side of a turn-based game, as the versus screen and the game screen show it.
struct PlayerDetails {
  std::string uid;
  std::string nametoview;
  std::string currentAvatar;
  std::string picture;
  bool isSubscribed = false;
  int turnsCount = 0;
  /// The epoch second of the last move.
  std::optional<std::int64_t> time;
  bool draw = false;
  /// Where the opponent's card stands.
  std::optional<double> x;
  /// The opponent is still being looked for.
  bool find = false;
  bool showRandom = false;

  /// The opponent of the player `uid` in `game`.
  static PlayerDetails opponentIn(const TurnGame& game, std::string_view uid);
};

struct TurnPlayers {
  /// The player at this device.
  PlayerDetails player1Details;
  PlayerDetails player2Details;
};

}  // namespace quibbel
