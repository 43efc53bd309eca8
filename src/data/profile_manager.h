// The one owner of all that the client knows about its player: the stored record (`ProfileRecord`),
// the values of this run (`RunState`), and the ad settings and tests, which draw on both.
#pragma once

#include <string>
#include <string_view>

#include "data/profile_record.h"
#include "data/run_state.h"

namespace quibbel {

class ProfileManager : public ProfileRecord, public RunState {
 public:
  using ProfileRecord::ProfileRecord;

  /// "A" or "B"; empty until the server has told.
  std::string getAorB() const { return globals().developerMode ? "A" : aOrB_; }
  void setAorB(std::string type) { aOrB_ = std::move(type); }
  /// Whether a new player is still to be led straight into a game.
  bool getDirectToGameFirstTime() const { return directToGame_ && getnewUserOrNot(); }
  void setDirectToGameFirstTime(bool direct) { directToGame_ = direct; }
  /// No reconnection starts while an outside activity is in front, or the support mail was just
  /// opened.
  bool mayReconnect() const { return !getFaceNGmailIsLive() && !getsupportRecon(); }

  /// Whether the player has played enough to be shown ads.
  bool canShowAds() const;
  /// Whether the player is a VIP, or was granted freedom from ads.
  bool getNOAds() const;
  /// Whether this player is shown no ads, for either reason.
  bool getRemoveAdd() const { return getNOAds() || !canShowAds(); }

  // Whether an offer or question is due now, by its remote rule {`switch`, `freq`, `aftGames`}.

  bool getHintsRealTimeRewardAd() const { return isDue(hintsRule_, getGamesCount()); }
  void setHintsRealTimeRewardAd(const Json& rule) { hintsRule_ = rule; }
  /// Counts the game that is just ending too.
  bool getGameEndCongoRTRewardAd() const { return isDue(congoRule_, getGamesCount() + 1.0); }
  void setGameEndCongoRTRewardAd(const Json& rule) { congoRule_ = rule; }
  bool getEndGamePopupRTRewardAd() const { return isDue(endRTRule_, getGamesCount()); }
  void setEndGamePopupRTRewardAd(const Json& rule) { endRTRule_ = rule; }
  bool getEndGamePopupTBRewardAd() const { return isDue(endTBRule_, getTurnBasedDrawingCount()); }
  void setEndGamePopupTBRewardAd(const Json& rule) { endTBRule_ = rule; }
  bool getRTRateUsPopUp() const { return isDue(rateRTRule_, getGamesCount()); }
  void setRTRateUsPopUp(const Json& rule) { rateRTRule_ = rule; }
  /// Unlike the others, this one is never due without a rule.
  bool getTBRateUsPopUp() const;
  void setTBRateUsPopUp(const Json& rule) { rateTBRule_ = rule; }

  // The remote ad settings that are stored with the record, and so outlast a failed fetch.

  bool getCanShowAddsBeforeReward() const { return isOn("canShowAddsBeforeReward"); }
  void setCanShowAddsBeforeReward(const Json& on) { put("canShowAddsBeforeReward", on); }
  bool getCanShowAddsBeforeReward22() const { return isOn("canShowAddsBeforeReward22"); }
  void setCanShowAddsBeforeReward22(const Json& on) { put("canShowAddsBeforeReward22", on); }
  void setCanShowAddsBeforeRewardTurbo(const Json& on) { put("canShowAddsBeforeRewardTurbo", on); }
  bool getCanShowAddsAfterReward() const { return isOn("canShowAddsAfterReward"); }
  void setCanShowAddsAfterReward(const Json& on) { put("canShowAddsAfterReward", on); }
  bool getCanShowInterscoreAdds() const { return isOn("canShowInterscoreAds"); }
  void setCanShowInterscoreAdds(const Json& on) { put("canShowInterscoreAds", on); }
  bool getCanShowFirstInterAd() const { return isOn("canShowFirstInterAd"); }
  void setCanShowFirstInterAd(const Json& on) { put("canShowFirstInterAd", on); }
  bool getNOEndGameAds() const { return isOn("noEndGameAds"); }
  void setNOEndGameAds(const Json& on) { put("noEndGameAds", on); }
  bool getShowBanner() const { return isOn("showBanner"); }
  void setShowBanner(const Json& on) { put("showBanner", on); }
  bool getCanShowTurnbasedAds() const { return isOn("canShowTurnbasedAds"); }
  void setCanShowTurnbasedAds(const Json& on) { put("canShowTurnbasedAds", on); }

  int getFirstAdsAfterNoGames() const { return field("firstAdsAfterNoGames").asInt(1); }
  void setFirstAdsAfterNoGames(const Json& to) { putNumber("firstAdsAfterNoGames", to); }
  int getSecondAdsAfterNoGames() const { return field("secondAdsAfterNoGames").asInt(1); }
  void setSecondAdsAfterNoGames(const Json& to) { putNumber("secondAdsAfterNoGames", to); }
  int getInterscoreAdsAfterNoGames() const { return field("interscoreAdsAfterNoGames").asInt(1); }
  void setInterscoreAdsAfterNoGames(const Json& to) { putNumber("interscoreAdsAfterNoGames", to); }
  int getFrequentlyBeforeAdsAhown() const { return field("frequentlyFirstAdsShown").asInt(1); }
  void setFrequentlyBeforeAdsAhown(const Json& to) { putNumber("frequentlyFirstAdsShown", to); }
  int getFrequentlyAfterAdsAhown() const { return field("frequentlySecondAdsShown").asInt(1); }
  void setFrequentlyAfterAdsAhown(const Json& to) { putNumber("frequentlySecondAdsShown", to); }
  int getFrequentlyTurnBasedAdsShown() const { return field("frequentlyTurnAdsShown").asInt(1); }
  void setFrequentlyTurnBasedAdsShown(const Json& to) { putNumber("frequentlyTurnAdsShown", to); }
  void setTbEndGameFreq(const Json& to) { putNumber("tbEndGameFreq", to); }
  void setAdsToBeShownCount(const Json& count);

  /// In milliseconds.
  void setBannerShowTime(const Json& time) { putNumber("showBannerTime", time); }
  void setBannerHideTime(const Json& time) { putNumber("hideBannerTime", time); }
  void setDelayForInterstitialAds(const Json& time) { putNumber("delayForInterstitialAds", time); }
  void setDelayIfInterAdsFailed(const Json& time) { putNumber("delayIfInterAdsFailed", time); }

  /// Each takes a map with the keys "1", "2" and so on, or a list.
  void setRewardedAdsPriority(const Json& order) { putPriority("rewardedAdsPriority", order); }
  void setFirstAdsPriority(const Json& order) { putPriority("firstAdsPriority", order); }
  void setSecondAdsPriority(const Json& order) { putPriority("secondAdsPriority", order); }
  void setTurboAdsPriority(const Json& order) { putPriority("turboAdsPriority", order); }
  void setInterscoreAdsPriority(const Json& order) { putPriority("interscoreAdsPriority", order); }

 private:
  static bool isDue(const Json& rule, double count);
  bool isOn(std::string_view key) const { return static_cast<bool>(field(key)); }
  void putNumber(std::string_view key, const Json& number);
  void putPriority(std::string_view key, const Json& order);

  std::string aOrB_;
  bool directToGame_ = true;
  Json adsToBeShownCount_;
  Json hintsRule_;
  Json congoRule_;
  Json endRTRule_;
  Json endTBRule_;
  Json rateRTRule_;
  Json rateTBRule_;
};

}  // namespace quibbel
