// The main-menu panel: the first screen after start-up, and the home of every screen outside a
// game. Those open in its group, and keep its top bar in front of them.
#pragma once

#include <memory>
#include <string>

#include "engine/base/json.h"
#include "screens/menu/top_bar.h"

namespace quibbel {

class gameList;

struct mainMenuParams {
  bool fromLoading = false;
  /// Takes the player straight back into the lobby, or with `isHeInParty` the party.
  bool gotoLobby = false;
  bool toGameList = false;
  /// With `gotoLobby`: the picture that covers the menu meanwhile.
  DisplayObject removeBackGround;
  bool isHeInParty = false;
  bool turboMode = false;
};

struct PlayParams {
  /// Runs when the hub is showing.
  Callback cb;
  bool takeToTurnBased = false;
  /// The player's test group, "A" or "B", where it is to choose the hub's side.
  std::string AorB;
  Json game_id_toCheck;
};

class entry : public Screen {
 public:
  /// Draws nothing before `create`.
  static std::shared_ptr<entry> new_(Config& config, const Group& group);
  static std::shared_ptr<entry> getInstance(Config& config);

  entry(Config& config, const Group& group);

  /// Everything that happens on arrival at the main menu, the drawing of the panel included.
  void create(const mainMenuParams& params = {});
  void destroy() { close(); }

  /// Only after `create`.
  menu::TopBar& bar() const { return *bar_; }
  /// Shows the stored coins and power-ups.
  void updateCoinCount(bool withAnimation = false) { bar_->updateCoinCount(withAnimation); }
  void updateAvatar() { bar_->createProfile(); }
  void showBannerAd();
  /// Stores the choice, and switches all sound accordingly.
  void soundOnOff(bool on);
  /// Shows the hub, building it when there is none.
  void playBtnFunc(const PlayParams& params = {});
  /// Moves a friend to the front of the recent chats.
  void recentChatFun(const std::string& fuid);

  /// Whether a touch on the picture opens the profile screen.
  bool enableProfile = true;
  Button playBtn;
  /// The hub's bottom buttons, which it leaves here for the panels over it to bring to the front.
  Group btnGroup;

 private:
  // The drawing and the controls, in entry.cpp.
  void draw();
  void addTitle();
  void addMainButtons();
  void addBottomButtons(const Image& bottomBar);
  void showSoundState();
  void play();
  void openLogin();
  void openProfile();
  void openShop();
  std::shared_ptr<gameList> buildHub(bool notToFront = false);

  // The arrival, in entry_sequence.cpp.
  void reportArrival(bool fromLoading);
  void startServices();
  void showExtraHeartsOnce();
  bool isFirstLaunch(const mainMenuParams& params) const;
  void checkAccountState();
  void handOverToHub(const mainMenuParams& params);
  void uncover(const mainMenuParams& params);
  void rejoinParty();
  void returnToLobby(gameList& hub, const mainMenuParams& params);

  Texture atlas_;
  std::unique_ptr<menu::TopBar> bar_;
  Image soundOn_;
  Image soundOff_;
};

}  // namespace quibbel
