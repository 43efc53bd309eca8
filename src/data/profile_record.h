// The typed view of what is stored about the player. A setter saves the whole record at once,
// unless it says "until the next save". An absent text is empty, and storing an empty text removes
// it. Getters answer copies: change the copy and hand it back to the setter. Setters that take
// `Json` take a field of a reply as it came, and ignore one that is absent or of the wrong kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/profile_store.h"
#include "data/records.h"
#include "data/replies.h"

namespace quibbel {

/// How far the player has come on the track of a seasonal event.
struct EventProgress {
  int level = 1;
  int noOfGames = 0;

  bool operator==(const EventProgress&) const = default;
};

/// The name, in the documents folder, of the saved picture with this number; the record counts them
/// as "picCount".
std::string savedDrawingName(int number);

class ProfileRecord : public ProfileStore {
 public:
  using ProfileStore::ProfileStore;

  // Identity and account.

  std::string getUserID() const { return field("userID").asString(); }
  void setUserID(const std::string& uid) { put("userID", textOrNull(uid)); }
  std::string getUserName() const { return field("username").asString(); }
  void setUserName(const std::string& name) { put("username", textOrNull(name)); }
  std::string getsecretKey() const { return field("secretKey").asString(); }
  void setsecretKey(const std::string& key) { put("secretKey", textOrNull(key)); }
  std::string getloginType() const { return field("loginType").asString(); }
  std::string getProfileURL() const { return field("profileURL").asString(); }
  void setProfileURL(const std::string& url) { put("profileURL", textOrNull(url)); }
  std::string getNotificationToken() const { return field("notificationToken").asString(); }
  void setNotificationToken(const std::string& to) { put("notificationToken", textOrNull(to)); }
  std::string getLocation() const { return field("location").asString(); }
  int getNotificationIsOnorOF() const { return field("notificationBool").asInt(); }

  /// Whether the id is that of a registered account, and not a guest's or a temporary one.
  static bool isHeLoggedinUser(std::string_view uid);
  bool isLoggedinUser();
  bool AmITempUser() const { return getUserID().starts_with('t'); }
  /// What to call a player whose name is not known.
  std::string getUserNameToView(std::string_view uid) const;
  /// The player's own side of a turn-based game.
  PlayerDetails getPlayerDetails() const;

  bool getnewUserOrNot() const { return flag("newUser"); }
  void setnewUserOrNot(bool isNew) { put("newUser", isNew); }
  bool getNewGuestUser() const { return flag("newGuestUser"); }
  void setNewGuestUser(bool isNew) { put("newGuestUser", isNew); }
  bool getUpdatedUserOrNot() const { return flag("updatedUserOrNot"); }
  void setUpdatedUserOrNot(bool updated) { put("updatedUserOrNot", updated); }
  bool getUserUpdatingOrNot() const { return flag("userUpdating"); }
  void setUserUpdatingOrNot(bool updating) { put("userUpdating", updating); }

  /// 1 means banned, or warned. Both setters hold their value until the next save.
  int getIsBanned() const { return field("isBanned").asInt(); }
  void setisBanned(int banned = 0) { hold("isBanned", banned); }
  int getisWarned() const { return field("isWarned").asInt(); }
  void setisWarned(int warned) { hold("isWarned", warned); }

  bool getIsPremium() const { return flag("IsPremium"); }
  void setIsPremium(bool premium) { put("IsPremium", premium); }
  void setNOAds(bool noAds) { put("noAds", noAds); }
  void setRemoveAdd(bool removed = false) { put("removeAdds", removed); }
  bool getNewToThisVersion4123() const { return false; }
  void setNewToThisVersion4123(bool isNew) { put("newToVersion4123", isNew); }

  bool getAudio() const { return flag("audio"); }
  void setAudio(bool on) { put("audio", on); }
  double getCountDownAudioVolume() const { return field("countDownAudioVolume").asDouble(1); }

  // The server's profile, statistics and rewards.

  const Json& getprofiledata() const { return field("profile_details"); }
  void setprofiledata(const Json& details);
  int getLevel() const { return getprofiledata()["level"].asInt(1); }
  int getTrophyCount() const { return getprofiledata()["trophies"].asInt(); }
  int getCoinsCount() const { return getprofiledata()["coins"].asInt(); }
  void setCoinsCount(const Json& coins) { putCount("profile_details", "coins", coins); }

  std::string getcurrentavatar() const { return getprofiledata()["currentAvatar"].asString(); }
  void setcurrentavatar(const std::string& id) { putDetail("currentAvatar", textOrNull(id)); }
  std::string getcurrentTitle() const { return getprofiledata()["currentTitle"].asString(); }
  void setcurrentTitle(const std::string& id) { putDetail("currentTitle", textOrNull(id)); }

  /// What the player owns. The setters take a list, or the JSON text of one.
  std::vector<std::string> getavatar() const { return owned("avatar").asStrings(); }
  void setavatar(const Json& ids) { putOwned("avatar", ids); }
  std::vector<std::string> getTitles() const { return owned("title").asStrings(); }
  void setTitles(const Json& ids) { putOwned("title", ids); }
  /// A list of tool ids, which are texts, and palette colours, which are numbers.
  Json getDrawTools() const { return owned("drawingTools"); }
  void setDrawTools(const Json& ids) { putOwned("drawingTools", ids); }

  const Json& getStats() const { return field("stats"); }
  void setstats(const Json& stats) { putMap("stats", stats); }
  int getGamesCount() const { return getStats()["gamesCount"].asInt(); }
  int getXp() const { return getStats()["experience"].asInt(); }

  /// The free uses: `hintCount`, `extendTimeCount` and `swapWordCount`.
  const Json& getRewards() const { return field("rewards"); }
  void setRewards(const Json& rewards) { putMap("rewards", rewards); }
  void setHintCount(const Json& count) { putCount("rewards", "hintCount", count); }
  void setExtendTimeCount(const Json& count) { putCount("rewards", "extendTimeCount", count); }
  void setSwapWordCount(const Json& count) { putCount("rewards", "swapWordCount", count); }

  // The profile's `life` object. Until one has arrived, its setters change nothing.

  /// The decoded object, or null.
  Json getLife() const;
  /// Takes the server's `life` text, or only a number of hearts for the stored one.
  void setLifeCount(const Json& life, std::optional<int> hearts = {});
  /// The epoch second from which the daily reward can be claimed.
  std::int64_t getLifeTimer() const { return getLife()["dailyReward"].asInt64(); }
  int getPowerUps() const { return getLife()["powerUps"].asInt(); }
  void setPowerUps(const Json& count);
  /// The epoch second of the next offer of free hearts, or of free coins.
  std::optional<std::int64_t> getNxtAdsTime(bool forHearts) const;
  void setNxtAdsTime(const Json& time, bool forHearts);
  void setNoAdsInLife() { putInLife("noAds", true); }
  /// Empty unless the stored id is one of the avatar frames.
  std::string getCurrentFrame() const;
  void setCurrentFrame(const std::string& id) { putInLife("cFrame", textOrNull(id)); }
  static std::vector<std::string> getAllFrame();
  static bool isAFrame(std::string_view id);

  // Friends, chat and turn-based games.

  FriendLists getfriends() const { return FriendLists::fromJson(field("friends")); }
  void setfriends(const FriendLists& lists) { put("friends", lists.toJson()); }
  int getFriendCount() const { return field("friendCount").asInt(); }
  void setFriendRequests(std::size_t count) { put("friendCount", count); }
  /// These add one to their badge, or clear it.
  void setFriendCount(bool increment) { countOrClear("friendCount", increment); }
  void setPartyChatCount(bool increment) { countOrClear("privateChatCount", increment); }

  MsgTable getMsgTable() const;
  void setMsgTable(const MsgTable& table);
  /// Stores the line in its conversation, without rebuilding the others.
  void addChatLine(const PrivateChatLine& line);
  ChatCount getChatCount() const;
  void setChatCount(const ChatCount& counts);
  /// One friend's count, read and stored without the others.
  int getChatCount(std::string_view uid) const { return field("chatCount")[uid]["count"].asInt(); }
  void setChatCount(std::string_view uid, int count);
  int getChatCountForMain() const { return field("chatCountForMenu").asInt(); }
  /// A `decrease` larger than the count is ignored.
  void setChatCountForMain(bool increment, int decrease = 0, bool reset = false);
  void addChatCountForMain(int lines) { add("chatCountForMenu", lines); }
  std::vector<std::string> getRecentFriendList() const;
  void setRecentFriendList(const std::vector<std::string>& uids);
  /// Moves the friend to the front of the recent-chat list, and answers false when it was first
  /// already, so that nothing changed.
  bool moveToFrontOfRecentFriends(const std::string& uid);
  /// The day on which the voice chat's rules were last shown.
  std::string getDateFormat() const { return field("dateFormat").asString(); }
  void setDateFormat(const std::string& date) { put("dateFormat", date); }

  /// Newest first; the setter sorts.
  std::vector<TurnGame> getTurnGames() const { return TurnGame::listFromJson(field("turnGames")); }
  void setTurnGames(std::vector<TurnGame> games);
  bool checkFriendInTurnGames(std::string_view uid) const;
  std::vector<TurnGame> getResignedGames() const;
  void setResignedGames(const std::vector<TurnGame>& games) { putGames("resignedGames", games); }

  // Counters, days and notices.

  int getPicCount() const { return field("picCount").asInt(); }
  void setPicCount(int count) { put("picCount", count); }
  int getLocalGamesCount() const { return field("localCount").asInt(); }
  /// These three add to their count.
  void setLocalGamesCount() { add("localCount", 1); }
  void setAdsShownCount() { add("rewardAdsShownCount", 1); }
  void setNoOfTimesPermShown(int times) { add("noOfTimesPermissionShown", times); }
  int getNoOfTimesPermShown() const { return field("noOfTimesPermissionShown").asInt(); }

  int getDay() const { return field("today").asInt(); }
  /// Counts a connection attempt; another day of the month starts the day's counts afresh.
  void setDay(int dayOfMonth);
  int getNoOfGameDays() const { return field("noOfGameDays").asInt(1); }
  /// Adds the days that have passed since it last counted.
  void setNoOfGameDays();

  /// Whether the player is never to be asked for a rating. The setter holds until the next save.
  bool getShowRateUs() const { return flag("newToVersion4123") || flag("neverShowRateUs"); }
  void setShowRateUs(bool never) { hold("neverShowRateUs", never); }
  void setCritiUpdate(bool critical);
  bool getExtraHearts() const { return flag("extraHeartsShown"); }
  void setExtraHearts(bool shown) { put("extraHeartsShown", shown); }
  bool getLumbroShown() const { return flag("lumbroShownFirst"); }
  bool getLumbroDownloader() const { return flag("downloadedLumbro"); }
  void setLumbroDownloader(bool downloaded = true) { put("downloadedLumbro", downloaded); }

  EventProgress getHalloweenDetails() const;
  void setHalloweenDetails(EventProgress progress);
  EventProgress getChristmasDetails() const;
  void setChristmasDetails(EventProgress progress);

  void setGameHearts(int hearts) { put("gameHearts", hearts); }
  void setTurboGameHearts(int hearts) { put("turboGameameHearts", hearts); }
  /// These two hold their value until the next save.
  void setDailyRewardHearts(int hearts) { hold("dailyRewardHearts", hearts); }
  void setDailyPowerUps(int count) { hold("dailyPowerUps", count); }
  int getDailyPowerUps() const { return field("dailyPowerUps").asInt(5); }

  // The device's own values, each under a preference key beside the record.

  int getTurnBasedDrawingCount() const { return preference("turnBasedDrawingCount").asInt(); }
  /// Stores 0 when no count is stored yet.
  void seedTurnBasedDrawingCount();
  /// Adds one, or only seeds a count that is not stored yet.
  void updateTurnBasedDrawingCount();
  int getTurnBasedFlows() const { return preference("turnBasedFlows").asInt(); }
  void updateTurnBasedFlows() { putPreference("turnBasedFlows", getTurnBasedFlows() + 1.0); }

  std::string getCurrentSkin() const { return preference("currentSkin").asString(); }
  /// These ignore an empty skin, and false.
  void setCurrentSkin(const std::string& skin);
  void setHalloAppliedOnce(bool applied);
  bool getHalloAppliedOnce() const { return preference("hallOnce").isTrue(); }

  bool getSpinAgain() const { return preference("spinAgain").isTrue(); }
  void setSpinAgain(bool again) { putPreference("spinAgain", again); }
  bool getClaimedDailySpin() const { return preference("claimedDailySpin").isTrue(); }
  void setClaimedDailySpin(bool claimed) { putPreference("claimedDailySpin", claimed); }
  std::optional<int> getFreeSpinLeftCount() const;
  void setFreeSpinLeftCount(int count) { putPreference("freeSpinLeftCount", count); }

  bool getTurnListFirstTime() const { return preference("turnListFirstTime").isTrue(); }
  void setTurnListFirstTime(bool shown) { putPreference("turnListFirstTime", shown); }
  int getOnePerDayId() const { return preference("setOnePerDayId").asInt(); }
  void setOnePerDayId(int gameDay) { putPreference("setOnePerDayId", gameDay); }
  /// Whether the notice is done with; a new player never needs it.
  bool getShowHeartsReplacedPopup();
  void setShowHeartsReplacedPopup(bool done) { putPreference("ShowHeartsReplacedPopup", done); }

 protected:
  bool flag(std::string_view key) const { return isRaised(field(key)); }

 private:
  Json owned(std::string_view key) const { return getprofiledata()[key].unwrapped(); }
  void putDetail(std::string_view key, const Json& to) { putInside("profile_details", key, to); }
  void putOwned(std::string_view key, const Json& ids);
  void putMap(std::string_view key, const Json& map);
  void putCount(std::string_view map, std::string_view key, const Json& count);
  void putInLife(std::string_view key, const Json& value);
  void putGames(std::string_view key, const std::vector<TurnGame>& games);
  void countOrClear(std::string_view key, bool increment);
};

}  // namespace quibbel
