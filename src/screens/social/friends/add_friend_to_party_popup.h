// The pop-up "Invite Friends". It invites friends into the party or, for the hub's turn-based
// side, picks one as the opponent of a new game.
#pragma once

#include <functional>
#include <memory>

#include "core/screen.h"
#include "engine/scene/image.h"
#include "screens/social/friends/listing.h"
#include "ui/texture_manager.h"

namespace quibbel {

namespace social {
class FriendBrowser;
class FriendRow;
class InviteTutorial;
}  // namespace social

struct addFriendToPartyParams {
  Group group;
  /// Invite then closes the pop-up, and hands both players to `turnBasedCb`.
  bool turnBased = false;
  std::function<void(const TurnPlayers&)> turnBasedCb;
};

class addFriendToPartypopup : public Screen {
 public:
  /// The list stays empty until `friends_list`.
  static std::shared_ptr<addFriendToPartypopup> create(Config& config,
                                                       const addFriendToPartyParams& params);
  static std::shared_ptr<addFriendToPartypopup> getInstace(Config& config);

  addFriendToPartypopup(Config& config, addFriendToPartyParams params);
  ~addFriendToPartypopup() override;

  /// Builds the list 30 ms later, unless a further call takes this one's place.
  void friends_list(const friendsListParams& params = {}, Callback callback = {});
  void destroy() { close(); }

 private:
  void addFrame(const Rect& frame);
  void addBrowser(const Rect& frame);
  void addInfoControls();
  void showInfoIcon(bool visible);
  void onBuilt(std::size_t rows);
  void invite(social::FriendRow& row);
  void pickOpponent(social::FriendRow& row);
  void makeInfoTransitionAndHide();
  void makeTutorialReAppear();
  void moveInfoIcon(double y, double contentAlpha, Callback onArrived);
  void playWithFriendsTutorial(bool withChanges);
  void destroyTutorial();
  void onClose() override;

  addFriendToPartyParams params_;
  Texture atlas_;
  /// The strip, the search and the list, which make way for the tutorial.
  Group baseGroup_;
  Rect searchArea_;
  double shareY_ = 0;
  Image mainInfoIcon_;
  DisplayObject backBtn_;
  std::unique_ptr<social::FriendBrowser> browser_;
  std::shared_ptr<social::InviteTutorial> tutorial_;
  /// The next tap on the info icon opens the tutorial.
  bool shouldHide_ = true;
  /// The tutorial stands in for an empty list.
  bool alreadyCreated_ = false;
};

}  // namespace quibbel
