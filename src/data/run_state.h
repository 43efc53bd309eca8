// What the client knows about the player only for as long as it runs. A return to the loading scene
// leaves all of it alone. Setters that take `Json` take a value of a remote file as it came.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace quibbel {

// The shop defines these; they are only kept here between its visits.
namespace shop {
struct MainList;
struct ListAdsCount;
}  // namespace shop

class RunState {
 public:
  /// From a party member's user id to that member's id in the voice channel.
  using VoiceIds = std::map<std::string, std::string>;

  // Remote switches and thresholds.

  /// The games, and the turn-based drawings, after which ads may show.
  int getAdsStartRealTime() const { return adsStartRealTime_; }
  void setAdsStartRealTime(const Json& to) { adsStartRealTime_ = to.asInt(adsStartRealTime_); }
  int getAdsStartTurnBased() const { return adsStartTurnBased_; }
  void setAdsStartTurnBased(const Json& to) { adsStartTurnBased_ = to.asInt(adsStartTurnBased_); }
  bool getHalloweenEvent() const { return halloweenEvent_; }
  void setHalloweenEvent(const Json& on) { halloweenEvent_ = static_cast<bool>(on); }
  bool getChristmasEvent() const { return christmasEvent_; }
  void setChristmasEvent(const Json& on) { christmasEvent_ = static_cast<bool>(on); }
  /// Whether a watched video spares the player the next interstitial.
  bool getInterAdsExp() const { return interAdsExp_; }
  void setInterAdsExp(const Json& on) { interAdsExp_ = static_cast<bool>(on); }
  bool getDailySpinRewardAdSwitch() const { return dailySpinRewardAd_; }
  void setDailySpinRewardAdSwitch(const Json& on) { dailySpinRewardAd_ = static_cast<bool>(on); }
  bool getShowLumbro() const { return showLumbro_; }
  void setShowLumbro(const Json& on) { showLumbro_ = static_cast<bool>(on); }
  /// Answers the switch, after setting it when given true or false.
  bool returnToLobbyScreenSwitch(const Json& on = {});
  bool getWebRTCon() const { return webRTCon_; }
  /// Takes only false: voice chat that was switched off stays off.
  void setWebRTCon(const Json& on);

  // Activities in front of the app.

  /// While an ad, the share sheet or another app is in front, the connection is left alone.
  bool getFaceNGmailIsLive() const { return outsideActivity_; }
  void setFaceNGmailIsLive(bool live) { outsideActivity_ = live; }
  bool getIsAdShowing() const { return adShowing_; }
  void setIsAdShowing(bool showing) { adShowing_ = showing; }
  /// The feedback mail is being opened.
  bool getsupportRecon() const { return supportMailOpening_; }
  void setsupportRecon(bool opening) { supportMailOpening_ = opening; }
  bool getIsPermissionPopIsLive() const { return permissionDialogLive_; }
  void setIsPermissionPopIsLive(bool live) { permissionDialogLive_ = live; }

  // What screens leave for one another.

  /// The microphone question has been asked in this run.
  bool getPermissionVar() const { return permissionAsked_; }
  void setPermissionVar(bool asked) { permissionAsked_ = asked; }
  bool getDontShowInterAds() const { return skipInterstitial_; }
  void setDontShowInterAds(bool skip) { skipInterstitial_ = skip; }
  bool getShowAddAfterGame() const { return adAfterGame_; }
  void setShowAddAfterGame(bool show) { adAfterGame_ = show; }
  /// The `msgType` of the notification that opened the app; empty when there was none.
  std::string getClickedPushNotification() const { return clickedPush_; }
  void setClickedPushNotification(std::string msgType) { clickedPush_ = std::move(msgType); }
  bool getTurboModeNotif() const { return turnBasedNotice_; }
  void setTurnBasedNotif(bool openHub) { turnBasedNotice_ = openHub; }
  /// Answers the flag, after setting it when given a value.
  bool showDailyRewardOncePerSession(std::optional<bool> show = {});
  int getTurnBasedFlowCount() const { return turnBasedFlowCount_; }
  /// Adds one when given no count.
  void setTurnBasedFlowCount(std::optional<int> count = {});
  /// Free hints for the next real-time game.
  int getTempHints() const { return tempHints_; }
  void setTempHints(int count = 0) { tempHints_ = count; }
  bool getShowFreeHints() const { return showFreeHints_; }
  void setShowFreeHints(bool show) { showFreeHints_ = show; }

  // Party, voice and public chat.

  bool get_amI_inParty() const { return inParty_; }
  void set_amI_inParty(bool inParty) { inParty_ = inParty; }
  /// The id as the server sent it, or null.
  Json getPreviousPartyRoomId() const { return previousPartyRoom_; }
  void setPreviousPartyRoomId(Json rid = {}) { previousPartyRoom_ = std::move(rid); }
  VoiceIds getPartyUserAgoraIds() const { return voiceIds_; }
  void setPartyUserAgoraIds(VoiceIds ids) { voiceIds_ = std::move(ids); }
  std::vector<std::string> getMutedUids() const { return mutedUids_; }
  void setMutedUids(std::vector<std::string> uids) { mutedUids_ = std::move(uids); }

  bool getGlobalMsgStart() const { return publicChatOffered_; }
  void setGlobalMsgStart(bool offered) { publicChatOffered_ = offered; }
  /// The public chat's recent messages, oldest first.
  std::vector<Json> getGlobalChatParams() const { return publicChat_; }
  void setGlobalChatParams(std::vector<Json> messages) { publicChat_ = std::move(messages); }
  const std::vector<std::string>& getGlobalMsgs() const { return phrases_; }
  void setGlobalMsgs(const Json& phrases);
  const std::vector<std::string>& getGlobalChatPreDefMsgs() const { return phrases_; }
  /// Counted from 1; a number outside the list answers the third phrase.
  std::string getGlobalChatPreDefMsgs(int number) const;

  // From the start-up fetch, and the shop.

  void setEventsInfo(const Json& info);
  /// The avatar frames that the player owns. The setter takes a list, or the JSON text of one.
  std::vector<std::string> getUnlockedFrames() const;
  void setUnlockedFrames(const Json& frames);
  void setTurnDrawCountServer(const Json& count) { turnDrawCount_ = count.asInt(turnDrawCount_); }

  std::shared_ptr<shop::MainList> getMainList() const { return shopOffers_; }
  void setMainList(std::shared_ptr<shop::MainList> offers) { shopOffers_ = std::move(offers); }
  std::shared_ptr<shop::ListAdsCount> getListAdsCount() const { return shopAds_; }
  void setListAdsCount(std::shared_ptr<shop::ListAdsCount> ads) { shopAds_ = std::move(ads); }

 private:
  int adsStartRealTime_ = 5;
  int adsStartTurnBased_ = 10;
  bool halloweenEvent_ = false;
  bool christmasEvent_ = false;
  bool interAdsExp_ = false;
  bool dailySpinRewardAd_ = false;
  bool showLumbro_ = false;
  bool returnToLobby_ = true;
  bool webRTCon_ = true;

  bool outsideActivity_ = false;
  bool adShowing_ = false;
  bool supportMailOpening_ = false;
  bool permissionDialogLive_ = false;

  bool permissionAsked_ = false;
  bool skipInterstitial_ = false;
  bool adAfterGame_ = false;
  std::string clickedPush_;
  bool turnBasedNotice_ = false;
  bool showDailyReward_ = true;
  int turnBasedFlowCount_ = 0;
  int tempHints_ = 0;
  bool showFreeHints_ = false;

  bool inParty_ = false;
  Json previousPartyRoom_;
  VoiceIds voiceIds_;
  std::vector<std::string> mutedUids_;
  bool publicChatOffered_ = true;
  std::vector<Json> publicChat_;
  std::vector<std::string> phrases_ = {"Invite me to a Party",
                                       "Join my Party Game",
                                       "Hey all!",
                                       "Cool",
                                       "How's it going?",
                                       "Wait",
                                       "Be right back",
                                       "Good bye!",
                                       "See you later"};

  Json eventsInfo_;
  int turnDrawCount_ = 0;
  std::shared_ptr<shop::MainList> shopOffers_;
  std::shared_ptr<shop::ListAdsCount> shopAds_;
};

}  // namespace quibbel
