// The ad policy: the one service through which full-screen ads are shown. It decides whether an
// interstitial may show, veils the screen while an ad loads, and keeps the profile's ad flags.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/screen.h"
#include "engine/base/json.h"

namespace quibbel {

/// How a request for an ad has ended.
struct AdReport {
  bool result = false;
  bool notShown = false;
  /// For the callers' analytics events; this edition's plug-in never names it.
  std::string adNetwork;

  /// The test for an interstitial, and the one for a video, which the simulator grants unseen.
  bool shown() const { return result && !notShown; }
  bool earned() const { return !notShown; }
};

/// Runs at most once, possibly before the request has returned.
using AdCallback = std::function<void(const AdReport&)>;

struct WatchVideoParams {
  std::string place;
  /// The prize's name, for the analytics.
  std::string watchClaim;
  /// Runs when the video has ended, or has failed.
  AdCallback onOutcome;
  /// Runs a second later, once the client is connected: the moment to ask for the reward.
  AdCallback onConnected;
};

class AdManager : public Component {
 public:
  AdManager(Config& config, std::function<bool()> isGameScreenOpen);

  /// Starts the plug-in; until then every request fails.
  void customInit();

  /// After an ad that was shown, the caller lowers the profile's outside-activity flag.
  void showInterstitial(AdCallback callback = {}, const std::string& place = {});
  /// An interstitial with all that surrounds it: the outside-activity flag, which is down again
  /// when `callback` runs, and the analytics events, two of which end in `tag`.
  void offerInterstitial(const std::string& place, const std::string& tag, AdCallback callback);
  /// The same for the interstitial after a turn-based drawing; it also checks the connection.
  void offerTurnBasedInterstitial(AdCallback callback);
  /// Asks for the turn-based interstitial or for one elsewhere, which during a game is dropped
  /// without a call. Without a callback it tidies up after the ad itself.
  void canShowInterstitial(bool turnBased, AdCallback callback = {});
  /// The caller raises the outside-activity flag, and lowers it again; `watchVideo` does both.
  void showRewardVideo(AdCallback callback, const std::string& place = {},
                       const std::string& watchClaim = {});

  /// A rewarded video with all that surrounds it: the connection is kept while the ad covers the
  /// app, and is rebuilt afterwards if it was lost all the same.
  void watchVideo(WatchVideoParams params);
  /// Runs `callback` at once when connected, and otherwise after reconnecting.
  void whenConnected(Callback callback);

  // Hooks that only write to the log: this edition pauses nothing for an ad, and has no banners.
  void pauseAd() const { log("pauseAd"); }
  void resumeAd() const { log("resumeAd"); }
  void bannerAdHandler() const { log("bannerAdHandler"); }
  void showBanner() const { log("showBanner"); }
  void hideBanner() const { log("hideBanner"); }
  void startInterstitial() const {}

 private:
  bool isGateOpen(const std::string& place) const;
  /// Shows the veil, and answers the callback to hand to the plug-in's wrapper.
  std::function<void(bool)> underVeil(std::function<void(bool)> onAnswer);
  void fail(const AdCallback& callback, std::string_view event);
  void reportInterstitial(const AdReport& report, const std::string& tag);
  void onUnattendedInterstitial(const AdReport& report);
  Json placeParams(std::string_view name = "adsShow") const;
  Json showParams() const;
  Json videoParams() const;
  void log(std::string_view text) const;

  std::function<bool()> isGameScreenOpen_;
  Tutti* wrapper_ = nullptr;
  bool ready_ = false;
  std::string place_;
  std::string watchClaim_;
};

}  // namespace quibbel
