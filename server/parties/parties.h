// Parties: up to six players who chat between games, start them together and come back afterwards.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/core/actor.h"

namespace quibbel::server {

class Rooms;

class Parties : public Actor {
 public:
  Parties(Context& context, Rooms& rooms);

  /// The id of the player's party, also during its game and on the way back; otherwise empty.
  std::string partyOf(const std::string& uid) const;
  /// The same players, for the party with this id.
  std::vector<std::string> membersOf(const std::string& rid) const;
  bool isFull(const std::string& rid) const;
  /// The id of the party that the player's client shows now; otherwise empty.
  std::string currentPartyOf(const std::string& uid) const;
  /// Whether the player is together with others in a party, and not just expected back.
  bool hasCompany(const std::string& uid) const;

  /// A player is no longer in a party: its id and the player's.
  Signal<const std::string&, const std::string&> left;

 private:
  struct Member {
    std::string uid;
    int voiceId = 0;
    /// From the end of a game until the member has come back: the timer that gives the place up.
    Timer absence;
    /// The member's connections that have entered the party. Out of a game, it is left with the
    /// last of them, even while the account has others.
    std::set<ConnectionId> shownOn;
  };

  struct Party {
    Member* find(const std::string& uid);
    /// Those whose clients show the party now.
    std::vector<std::string> present() const;

    std::string id;
    std::vector<Member> members;
    /// The room of its lobby or running game, if any.
    std::string room;
  };

  Json create(const Request& request);
  Json join(const Request& request);
  Json quit(const Request& request);
  Json startGame(const Request& request, bool open);
  Json relayMessage(const Request& request);

  void onLeftRoom(const std::string& room, const std::string& uid);
  void onGameEnded(const std::string& room);
  void onRoomDissolved(const std::string& room);
  void onDisconnected(const std::string& uid);
  void onReleased(const std::string& uid, ConnectionId id);

  void checkMayEnter(const std::string& uid);
  /// Admits the sender of the request, and tells its other connections if it has left a party.
  void enterOn(const Request& request, Party& party);
  void leftOn(const Request& request);
  void admit(Party& party, const std::string& uid);
  void remove(const std::string& uid);
  void disband(const Party& party);
  Party* find(const std::string& uid);
  Party* playingIn(const std::string& room);
  Json entryOf(const Party& party, const Member& member);
  Json rosterOf(const Party& party);

  Rooms& rooms_;
  std::map<std::string, Party> parties_;
  int lastVoiceId_ = 0;
};

}  // namespace quibbel::server
