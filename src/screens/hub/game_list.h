// The hub: the screen behind Play, on which a game is chosen. It has a real-time side and a
// turn-based side, a top row, and the tabs that open the friends, party and shop panels. It lives
// in the main-menu panel, and so ends with the main-menu scene at the latest.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/screen.h"
#include "engine/base/json.h"
#include "engine/scene/image.h"
#include "engine/widgets/button.h"

namespace quibbel {

struct achievementLevel;

namespace hub {
class GameStarter;
class LegacyScreen;
class ModeTiles;
class RealTimePanel;
class RewardCountdown;
class Tabs;
class TopRow;

enum class Tab { friends, party, shop };
}  // namespace hub

namespace turns {
class TurnPanel;
}

struct hubParams {
  /// The parent of the panels that the tabs open; the hub's own group unless given.
  Group group;
  /// Leaves the main menu's top bar where it is.
  bool notToFront = false;
  bool fromEntry = false;
};

struct ShowHubParams {
  bool notToFront = false;
  /// The player's first game is a turn-based one, so no quick game starts by itself.
  bool turnBasedPlayer = false;
};

/// How the turn-based side comes to be opened.
struct TurnSideParams {
  /// It is there at once, without the slide.
  bool turnBasedPlayer = false;
  bool byTouch = false;
  /// The game just played.
  Json game_id_toCheck;
};

struct StartGameParams {
  bool turnBasedGame = false;
  /// The opponent of a turn-based game; a random one when empty.
  std::string friendUid;
  bool turboMode = false;
  /// A cover over the screen, which goes when the room has been joined.
  DisplayObject woodenBackGround;
};

class gameList : public Screen {
 public:
  /// Draws nothing before `create`.
  static std::shared_ptr<gameList> new_(Config& config, const Group& group);
  static std::shared_ptr<gameList> getInstance(Config& config);
  /// The live hub, or else one newly built in the main-menu panel; nothing without that panel.
  static std::shared_ptr<gameList> liveOrNew(Config& config);
  gameList(Config& config, const Group& group);
  ~gameList() override;

  /// Builds the hub on its real-time side. The main-menu panel must be live.
  void create(const hubParams& params = {});
  /// The first time in a new player's first run, this also starts a quick game.
  void showGameList(const ShowHubParams& params = {});
  void hideGameList();
  void remove() { close(); }

  /// The gate of the hub's buttons and tabs, and of the main menu's two "+".
  bool enableButons() const { return enableButons_; }
  void disableEnableButtons(bool enabled);
  /// Shuts the gate for as long as a panel takes to slide.
  void pauseButtons();
  /// A callback that runs `action` only while the gate is open.
  Callback gated(Callback action);
  /// What most of the hub's buttons do as they go down: fade the music out, and perhaps click.
  void removeGameMusic() const;
  Callback onButtonDown(bool clicks = true);

  // The two sides.
  void realTimeBtnListener();
  void turnBasedBtnListener(const TurnSideParams& params = {});
  bool realTime() const;
  /// The number on the turn-based tile. It shows on the real-time side, when it is above 0.
  int turnBasedCount() const;
  void setTurnBasedCount(int count);
  /// Builds the turn-based list afresh from the stored games.
  void createScrollViewForTurns();
  /// The room of either side: under the mode tiles and above the tabs.
  Rect sideArea() const;
  /// The distance between a side's blocks, which grows with the room.
  double sideGap() const;

  // Games.
  /// Joins a room, asks for a turn-based match or, in a party, asks whether to start its game.
  void startGame(const StartGameParams& params = {});
  /// Opens the lobby with the player's own seat, and over it the offer of free hints. `onDone` runs
  /// when the offer is over, unless the player has left the lobby.
  void get5FreeHintsPopup(const std::string& place, Callback onDone);
  /// For the lobby: the server has seated the player, and has begun to count down.
  void onRoomOpened();
  void removeWoodenBackGround();

  // The tabs and their panels.
  /// Opens the party screen, or closes it: with `closeDirectly`, without the leave question.
  void partyBtnClicked(bool closeDirectly = false, const Callback& afterOpen = {});
  /// Opens the shop, or closes it.
  void shopBtnClicked();
  void destroyFriends();
  void destroyParty();
  void destroyShop();
  /// Shows the SHOP tab's badge and makes it wobble, or hides it.
  void showShopBadge(bool shown);
  /// Draws a tab as pressed, or as at rest.
  void showTab(hub::Tab tab, bool pressed);
  /// The top edge of the tabs.
  double tabsTop() const;
  /// Redraws the FRIENDS tab's badge from the profile.
  void friendsCount();

  // The top row.
  /// The public chat's button. The party screen takes it into its own group while it is open.
  Button globalChatBtn() const;
  void takeBackGlobalChatBtn();
  /// Shows a message of the public chat, or else its latest, in a bubble beside that button.
  void showRecentMessagePopup(const Json& message = {});
  /// Fetches the achievements, and lights their badge when one can be claimed.
  void showAchNotification();
  /// Fetches the level that is nearest completion, under the busy indicator. Without a callback
  /// it goes to `currentAchievement`.
  void fetchAndCreateAch(std::function<void(const achievementLevel&)> callback = {});

  // The screen of the other flow languages.
  /// Draws its achievement card.
  void currentAchievement(const achievementLevel& level);
  /// Shows the stored coins and power-ups, with their fill animations.
  void updateCoins();
  /// Makes an object swell every few seconds, for as long as it and the hub last.
  void achivementsAnimation(const DisplayObject& object);

  // The daily reward and the free spin.
  /// Places the waiting badge in the top row or, when the reward is due, shows its card.
  void createDailyReward();
  /// Places the badge in any case.
  void dailyStartsUI();
  /// Starts the countdown at a badge's skeleton.
  void dailyRewardTimer(const Group& skeleton, bool dontShowTranstion = false);
  /// Asks the device for a reminder of the next reward, unless that is due already.
  static void scheduleNotification(Config& config);
  void checkAndShowFreeSpin();
  void showNextFreeSpinInUi(bool shown);
  /// Counts the main menu's power-ups up to the stored number, or its coins up by `amount`.
  void showAdsSeenCoinAnim(int amount, bool hearts);

  /// Holds the background, the top row and both sides.
  const Group& gameListGroup() const { return gameListGroup_; }
  Image gameDemoBase() const;

  /// The available reward's badge stands beside it.
  Button quickGameBtn;
  /// Whether the rows of the turn-based list answer touches.
  bool enableTouch = true;
  /// While set, the back key leaves the hub in place.
  bool lumbroPopUpOpen = false;

 private:
  void onClose() override;
  void createNewGameList();
  void goHome();
  void slideSides(double x, double time, Callback onComplete = {});
  void onRewardDue();

  bool enableButons_ = false;
  Group gameListGroup_;
  Group transitionGroup_;
  Transition slide_;
  std::unique_ptr<hub::Tabs> tabs_;
  std::unique_ptr<hub::GameStarter> starter_;
  std::unique_ptr<hub::RewardCountdown> countdown_;
  std::unique_ptr<hub::LegacyScreen> legacyScreen_;
  // These exist only in the English flow.
  std::unique_ptr<hub::TopRow> topRow_;
  std::unique_ptr<hub::ModeTiles> tiles_;
  std::unique_ptr<hub::RealTimePanel> realTimePanel_;
  std::unique_ptr<turns::TurnPanel> turnPanel_;
};

}  // namespace quibbel
