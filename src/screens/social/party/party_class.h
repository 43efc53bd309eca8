// The client's side of a party: who is in it, what they have written, and the requests that make,
// join and leave one. It draws nothing itself, but brings up the party screen when that changes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "screens/social/party/party_records.h"

namespace quibbel {

struct returnToPartyParams {
  /// The party's room, as the server named it.
  Json rid;
  /// The player comes back from the party's game.
  bool partyJoin = false;
};

class partyClass : public Component {
 public:
  /// Makes an empty party state, which takes the place of the live one.
  static std::shared_ptr<partyClass> new_(Config& config);
  static std::shared_ptr<partyClass> getInstance(Config& config);
  /// Whether there is a live party state, and the player is in a party.
  static bool isInParty(Config& config);

  using Component::Component;

  bool isInParty() const { return isInParty_; }
  /// The number of members other than the player.
  int getNumberOfUsers() const;
  const std::vector<partyMember>& GetCurrentPartyDetails() const { return partyDetails_; }
  /// The player's own id is among them.
  std::vector<std::string> getCurrentPartyUserIDs() const;
  /// Takes the server's roster, or without one ends the party and its voice chat, and brings up the
  /// party screen. It does nothing outside a party.
  void SetCurrentPartyDetails(const Json& roster = {}, bool joinVoice = false);
  void onActorJoin(const Json& entry);
  void onActorLeave(const std::string& uid);

  /// Makes a party first when the player is in none.
  void sendPartyInvite(const std::string& f_uid);
  /// Makes a party, and tells a player who has asked for one to come straight in.
  void createAndJoinParty(const std::string& f_uid);
  /// Offers an invitation that has arrived, unless the player is busy.
  void showPartyPopUp(const Json& push);
  /// Joins a party and shows it.
  void returnToParty(const returnToPartyParams& params);
  /// The party is gone at once; `callBack` gets the server's reply.
  void leaveParty(std::function<void(const Json&)> callBack = {});
  /// Starts a game that strangers may join, which ends the party.
  void migrateToNormal();
  /// Starts a game of the members alone.
  void startPartyGame();

  void setChat(const partyChatMessage& message);
  /// The newest hundred messages of this party, oldest first.
  const std::vector<partyChatMessage>& getChat() const { return chat_; }
  /// These send nothing to a party without other members.
  void sendChat(const std::string& text);
  void sendLeaveNotice();

  /// Closes the voice room and, with `open`, enters the room `rid`.
  void joinAudioConv(const Json& rid = {}, bool open = false);
  /// Silences another player, or with the player's own id the microphone. `place` names the screen
  /// for the analytics. The muted list is left to the caller.
  void muteRemoteUsersAudio(const std::string& uid, bool mute, std::string_view place);

 private:
  void createParty(std::function<void(const Json& rid)> onCreated);
  void joinParty(const returnToPartyParams& params, std::function<void(int members)> callBack);
  void enter(const Json& roster, bool joinVoice);
  void arrive(const Json& rid, int members);
  void offerInvitation(const Json& push);
  void rememberVoiceId(const partyMember& member);
  void sendMessage(const std::string& msg, bool leftOrJoined);
  void sendJoinNotice();
  void closeOtherPanels();
  void showScreen(bool showWarning = false);
  void showScreenAndRules();

  std::vector<partyMember> partyDetails_;
  bool isInParty_ = false;
  std::vector<partyChatMessage> chat_;
};

}  // namespace quibbel
