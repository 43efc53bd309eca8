// The screens' way to the server's account, reward, shop and message routes. Each method adds the
// common keys, stores what the reply changes, and then hands the reply on, an error reply too.
// Every callback may be left out. None runs for a request made while the connection is down, nor
// when the server rejects the account's key: the client then forgets the account and starts over.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "data/profile_record.h"
#include "data/replies.h"

namespace quibbel {

class DataHost;

struct FetchOptions {
  /// Goes to the server with the first request for friends.
  bool notify = false;
  /// Rebuilds the hub's list of turn-based games once they are stored.
  bool reCreateScrollView = false;
};

/// A `password` is the digest that the sign-in pop-ups make, never what the player typed.
struct SignUpRequest {
  std::string username;
  std::string password;
  std::string email;
};

struct LoginRequest {
  std::string userName;
  std::string password;
};

struct ProgressTransfer {
  std::string uid;
  std::string guid;
};

struct PlayerReport {
  std::string reporter_id;
  std::string reported_id;
  bool report_drawing = false;
  bool report_msg = false;
  std::optional<std::string> message;
};

/// A shop offer that the player has earned or pays for.
struct ShopGrant {
  /// "avatar", "frame", "tool" or "colour", which go by `id`; "powerUp", "coins", "hint", "swap" or
  /// "timeOut", which go by `value`.
  std::string type;
  /// A text, or the number of a colour.
  Json id;
  int value = 0;
  std::optional<int> coinsToMinus;
};

class dbDealer : public Component {
 public:
  dbDealer(Config& config, std::shared_ptr<DataHost> host);

  /// Drops the connection and, unless it is showing, returns to the loading scene.
  void goToLoadingScreen();

  /// Fetches all that the server keeps about the player, trying again after a failure. The profile
  /// holds it when the callback runs.
  void fetchDetails(ReplyCallback callback = {}, FetchOptions options = {});
  /// Brings the turn-based drawings that are missing; see data/turn_archives.h for reading them.
  void downloadAndUnzip(const std::vector<std::string>& links, bool deleteStale = false);

  /// The store that the app was made for, as the server names it.
  std::string appStore() const;

  // The account.

  void createNewGuestUser(ReplyCallback callback);
  void updateQbl1User(const std::string& userName, ReplyCallback callback);
  void signUpUsingUsername(const SignUpRequest& request, ReplyCallback callback);
  /// Adds the device's account id, push token and platform.
  void loginUsingUsername(const LoginRequest& request, ReplyCallback callback);
  void forGotPass(const std::string& email, ReplyCallback callback);
  void updateCurrentProgress(const ProgressTransfer& transfer, ReplyCallback callback);
  /// Sends nothing for a registered account.
  void updateGuestToken(const std::string& token);
  /// Sends the configuration's `tokenToAdd`, if one waits.
  void updateNotificationToken();
  void updateShouldWarn();
  void updateLang(const std::string& lang, ReplyCallback callback = {});
  void userReport(const PlayerReport& report, ReplyCallback callback);

  // The profile, rewards and events.

  void updateStats(ReplyCallback callback = {});
  /// Calls back only when the server has taken the avatar, or with an error reply.
  void changeCurrentavatar(const std::string& Aid, ReplyCallback callback = {});
  /// These two send nothing for an empty id.
  void changeFrame(const std::string& frame, ReplyCallback callback = {});
  /// A refusal is handed on at once as an error reply. A success shows a notice for two seconds,
  /// and then answers `true`, or "gotoLoding" for the VIP.
  void changeSkin(const std::string& skin, ReplyCallback callback = {});
  void getFreeVip(ReplyCallback callback = {});
  /// The caller stores what these replies bring.
  void claimDailyReward(Json params, ReplyCallback callback = {});
  void doubleCoinsAndHearts(Json params, ReplyCallback callback = {});
  void rewardHeartsOrCoins(Json params, ReplyCallback callback = {});
  void getDailySpinRewards(ReplyCallback callback = {});
  void endGameWatchAndClaimRewards(Json params, ReplyCallback callback = {});
  void updateHalloweenDetails(EventProgress progress, ReplyCallback callback);
  void updateChristmasDetails(EventProgress progress, ReplyCallback callback);

  // The shop. The reply gains `success` when it held the granted list or count.

  /// A grant of an unknown type sends nothing and never calls back.
  void shopPurchase(const ShopGrant& serverArr, ReplyCallback callback = {});
  void updateAvatars(Json params, ReplyCallback callback = {});
  void updatePowerUps(Json params, ReplyCallback callback = {});
  void updateCoins(Json params, ReplyCallback callback = {});
  void updateDrawingToolsByToolsId(Json params, ReplyCallback callback = {});
  void updateFrame(Json params, ReplyCallback callback = {});
  void updateHints(Json params, ReplyCallback callback = {});
  void updateExtendTime(Json params, ReplyCallback callback = {});
  void updateSwapWord(Json params, ReplyCallback callback = {});

  // Friends and messages. A message is sent as its caller built it.

  /// The reply is a list for `FriendEntry::listFromJson`.
  void searchFriends(const std::string& searchText, ReplyCallback callback);
  void suggestedFriends(ReplyCallback callback);
  void msgDifferentiator(Json message, ReplyCallback callback = {});
  void pushGlobalMessage(Json message, ReplyCallback callback = {});
  void partyMessage(Json message, ReplyCallback callback = {});
  void acceptAndJoinParty(Json params, ReplyCallback callback);

 private:
  using Members = std::initializer_list<Json::Member>;
  struct ShopRoute;

  /// The body with those of `members` that have a value.
  static Json with(Json body, Members members);
  /// The same, and the account's key.
  Json withKey(Json body, Members members = {}) const;
  Json uid() const;
  std::string platform() const;

  void request(std::string_view route, Json body, ReplyCallback callback);
  void requestChecked(std::string_view route, Json body, ReplyCallback callback);
  /// For the user-name account routes: a rejected key only forgets the account.
  void requestForgetting(std::string_view route, Json body, ReplyCallback callback);
  void requestGrant(const ShopRoute& route, Json params, ReplyCallback callback);
  void onStartDetails(const Json& reply, const std::string& ownUid, const ReplyCallback& callback,
                      FetchOptions options);
  void answerAfterNotice(std::string_view text, const Json& answer, const ReplyCallback& callback);
  void disconnect();
  void forgetAccount();
  void forgetAccountAndRestart();

  std::shared_ptr<DataHost> host_;
};

}  // namespace quibbel
