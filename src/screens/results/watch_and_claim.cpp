/*
 * Offers a prize for watching a video, has it granted through the database and shows what was won.
 * The prize is drawn first and handed to the popup, which plays the video, sends the claim and has
 * the reply stored in the profile. The claim button is off from the press until a failed video, a
 * failed request or a refusal turns it on again, so one claim runs at a time. Leaving through
 * finish resumes the ads and tells the caller whether the prize was won.
 */
#include "screens/results/watch_and_claim.h"

#include <map>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "screens/backdrop.h"
#include "screens/rewards/ad_manager.h"
#include "screens/rewards/failure_messages.h"
#include "ui/factories.h"
#include "ui/guarded_wait.h"
#include "ui/palette.h"
#include "ui/wording.h"

namespace quibbel::results {
namespace {

using Kind = watchClaimDetails::Kind;

constexpr const char* kPlace = "end_game_avatar_offer";

// From the middle of the screen.
constexpr Point kArt{0, -80};
constexpr Point kPrize{0, -40};
constexpr Point kName{0, -300};
constexpr double kPrizeSide = 280;
/// Keeps the prize's name between the sparkles of the art.
constexpr double kNameWidth = 400;
constexpr double kPulseTime = 1000;

// Both the draw and the catalogue can lead to "defAvat", and either way a frame is drawn instead.
watchClaimDetails drawLook(const unlockManager& catalogue, Random& random) {
  const std::string avatar = random.between(0, 1) == 0 ? catalogue.getRandomAvatar() : "defAvat";
  if (avatar != "defAvat") return {Kind::avatar, avatar, avatar};
  const std::string frame = catalogue.getRandomFrame();
  return {Kind::frame, frame, frame};
}

watchClaimDetails drawAid(const unlockManager& catalogue, Random& random) {
  const std::vector<watchClaimDetails> aids = {
      {Kind::hint, "", "hint"}, {Kind::extend, "", "timeextend"}, {Kind::swap, "", "wordswap"}};
  // A tool is sought only when the draw is 0. Otherwise, or when the catalogue answers "none", one
  // of the three aids is picked.
  const std::string tool = random.between(0, 3) == 0 ? catalogue.getRandomToolOrColor() : "none";
  if (tool == "none") return random.pick(aids);
  return {Kind::tool, tool, catalogue.getDrawToolFrame(tool)};
}

// Has to name the same parts that setRewardsToClient stores, or a grant would be taken for a
// refusal. A frame id counts only together with suc.
bool grantsSomething(const Json& reply) {
  return reply["rewards"] || reply["drawingTools"] || reply["avatarDetails"] ||
         (reply["suc"] && reply["fid"]);
}

}  // namespace

Json watchClaimDetails::toJson() const {
  // Indexed by Kind, so the order has to match the enum's. Aids have an empty id and send true
  // instead: a hint gives the key hint with true, and f_Id "hint".
  constexpr const char* kKeys[] = {"aid", "fid", "toolId", "hint", "extend", "swap"};
  Json record = Json::object(
      {{kKeys[static_cast<int>(kind)], id.empty() ? Json(true) : Json(id)}, {"f_Id", f_Id}});
  if (useAvat()) record.set("useAvat", true);
  if (useShop()) record.set("useShop", true);
  return record;
}

std::string watchClaimDetails::getNamesForFlurry() const {
  // Avatars and frames go by a general name, not their id. prizeName builds the title on screen
  // from this too, so a change here shows there.
  if (!useAvat()) return f_Id;
  return kind == Kind::avatar ? "Avatar" : "Frame";
}

watchClaimDetails getTheWatchAdsDetails(Config& config) {
  const ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  const int games = profile.getGamesCount();
  // A games count of 1, 4 or 7 brings an avatar or frame, and so does any count with premium. A
  // count of 2 or 8 without premium brings an aid or a tool.
  const bool look = games == 1 || games == 4 || games == 7 || profile.getIsPremium();
  return (look ? drawLook : drawAid)(*config.class_.UNLOCK_MANAGER, config.engine.random());
}

// The first three parts are passed on even when the reply lacks them, so those setters have to
// cope with an absent value.
void setRewardsToClient(ProfileManager& profile, const Json& reply) {
  profile.setRewards(reply["rewards"]);
  profile.setDrawTools(reply["drawingTools"]);
  profile.setavatar(reply["avatarDetails"]);
  if (reply["suc"] && reply["fid"]) profile.setCurrentFrame(reply["fid"].asString());
}

void showOtherPopups(Config& config, const Group& parent, const watchClaimDetails& prize,
                     OfferCallback callback) {
  config.class_.AD_MANAGER->pauseAd();
  if (!config.class_.PROFILE_MANAGER->getEndGamePopupRTRewardAd()) {
    return callIfSet(callback, false);
  }
  config.ui.open<WatchAndClaim>(parent, prize, std::move(callback));
}

WatchAndClaim::WatchAndClaim(Config& config, const Group& parent, watchClaimDetails prize,
                             OfferCallback callback)
    : Screen(config, parent), prize_(std::move(prize)), callback_(std::move(callback)) {
  analytics().buttonPress("return_to_lobby_popups",
                          Json::object({{"action", "popup"},
                                        {"productId", "avatarVideo"},
                                        {"watchClaim", prize_.getNamesForFlurry()}}));
  newBackdrop(config, group_);
  const Image art = textures()
                        .getTexture("endGamePopups")
                        .newImageRect(group_, "watchandclaim", {.at = screenCentre() + kArt});
  addPrize();
  addButtons(art.bounds());
}

// Runs a second time when the prize is won, to draw it again above the veil.
void WatchAndClaim::addPrize() {
  const bool isAid = !prize_.useAvat() && !prize_.useShop();
  const Point at = screenCentre() + kPrize;
  textures()
      .getTexture(isAid              ? "daily_spinner"
                  : prize_.useAvat() ? "avathar"
                                     : "shop")
      .newImageRect(group_, prize_.f_Id, {.at = at, .w = kPrizeSide, .h = kPrizeSide});
  newText(config_, group_,
          {.text = prizeName(),
           .at = screenCentre() + kName,
           .fontSize = 70,
           .maxWidth = kNameWidth,
           .outline = kInk,
           .dontTransalte = true});
  if (!isAid) return;
  // The label's middle lies 0.45 * 280 = 126 to the right of the prize's middle and as far below
  // it. prizeLine writes out the same 5, so the two must change together.
  newText(config_, group_,
          {.text = "x5",
           .at = at + Point{kPrizeSide, kPrizeSide} * 0.45,
           .fontSize = 80,
           .outline = kInk,
           .dontTransalte = true});
}

void WatchAndClaim::addButtons(Rect art) {
  newButton(config_, {.parent = group_,
                      .sheet = textures().getTexture("swapWord"),
                      .defaultFrame = "closeadup",
                      .overFrame = "closeaddown",
                      .at = {art.right(), art.top() - 70},
                      .onPress = clickSound(),
                      .onRelease = bound([this] { finish(false); })});
  claimButton_ = newButton(config_, {.parent = group_,
                                     .sheet = textures().getTexture("endGamePopups"),
                                     .defaultFrame = "videoclaimup",
                                     .overFrame = "videoclaimdown",
                                     .at = {art.centre().x, art.bottom() + 150},
                                     .onPress = clickSound(),
                                     .onRelease = bound(&WatchAndClaim::showAdsToClaimAvatar)});
  scalingAnimation(claimButton_);
}

void WatchAndClaim::scalingAnimation(const DisplayObject& object) {
  animate(object,
          {.time = kPulseTime, .scale = 1.05, .easing = Easing::continuousLoop, .iterations = 0});
}

void WatchAndClaim::showAdsToClaimAvatar() {
  spinnerClass::removeAllInstance(config_);
  spinner_.show(config_);
  claimButton_.setEnabled(false);
  if (config_.isSimulator()) return claim();
  const auto report = [this](const AdReport& ad) {
    analytics().buttonPress(ad.earned() ? "ads_sucessfully_shown" : "error_adshown",
                            Json::object({{"name", "adsShow"}, {"place", kPlace}}));
    buttonPress(ad.earned() ? "suucessfull_ads_shown" : "error_in_ads");
  };
  // onOutcome only logs the result; onConnected is what leads to the claim or the apology.
  config_.class_.AD_MANAGER->watchVideo(
      {.place = kPlace,
       .watchClaim = prize_.getNamesForFlurry(),
       .onOutcome = bound(report),
       .onConnected = bound([this](const AdReport& ad) { ad.earned() ? claim() : apologise(); })});
}

void WatchAndClaim::claim() {
  spinner_.hide();
  // After a grant the button stays off, since the congratulation takes over and the prize must not
  // be claimed twice.
  const auto onReply = [this](const Json& reply) {
    if (grantsSomething(reply)) return congratulate();
    claimButton_.setEnabled(true);
    showRefusalMessage(config_);
  };
  // bind_front copies its arguments, so std::ref is needed for the rewards to reach the profile
  // itself.
  database().endGameWatchAndClaimRewards(
      prize_.toJson(),
      waitFor(*this, {.onReply = bound(onReply),
                      .onFailure = bound([this] { claimButton_.setEnabled(true); }),
                      .store = std::bind_front(setRewardsToClient, std::ref(profile()))}));
}

void WatchAndClaim::apologise() {
  spinner_.hide();
  // The box covers the button, and there are more ways for a box to go than its Okay.
  claimButton_.setEnabled(true);
  showNoAdsMessage(config_);
}

void WatchAndClaim::congratulate() {
  const Point centre = screenCentre();
  // Made before the prize and the texts, so that they lie above it. A touch on it ends the popup
  // with the prize reported as won.
  const Shape veil = newVeil(config_, group_, 0.8);
  veil.onTouchEnded(bound([this] { finish(true); }));
  newText(
      config_, group_,
      {.text = "Congratulations!", .at = centre - Point{0, 740}, .fontSize = 96, .color = kSun});
  addPrize();
  newText(config_, group_,
          {.text = prizeLine(),
           .at = centre + Point{0, 190},
           .fontSize = 60,
           .maxWidth = 740,
           .dontTransalte = true});
  if (prize_.kind != Kind::avatar) return;
  createText(config_, group_, "Please check your Profile to view the unlocked Avatar",
             centre + Point{0, 310}, 42, 780);
}

std::string WatchAndClaim::prizeName() const {
  const std::map<std::string, std::string> spelt = {{"wordswap", "word swap"},
                                                    {"timeextend", "time extend"},
                                                    {"colorpack1", "color pack 1"},
                                                    {"colorpack2", "color pack 2"}};
  // The map is searched by the raw name, and capitals come last: "timeextend" becomes "time
  // extend", is translated and is then capitalised. A name that is not in the map is translated as
  // it stands.
  const std::string name = prize_.getNamesForFlurry();
  return inCapitals(translate(spelt.contains(name) ? spelt.at(name) : name));
}

std::string WatchAndClaim::prizeLine() const {
  if (prize_.kind == Kind::avatar) return translate("You unlocked a new Avatar");
  if (prize_.kind == Kind::frame) return translate("You unlocked a new Frame");
  if (!prize_.useShop()) {
    // The plural s is added in English only.
    return translate("You got 5 free ") + prizeName() + (globals().newLang == "en" ? "s" : "");
  }
  // A color pack is not called a tool, so "colorpack1" ends with its name while a pen or other
  // tool gets the extra word.
  const bool isPack = prize_.f_Id.starts_with("colorpack");
  return translate("You unlocked ") + prizeName() + (isPack ? "" : translate(" tool"));
}

void WatchAndClaim::finish(bool claimed) {
  // The popup closes before the callback runs, so it does not cover a screen that the caller opens
  // there.
  config_.class_.AD_MANAGER->resumeAd();
  close();
  callIfSet(callback_, claimed);
}

// The spinner is hidden here too, for a popup that closes before the video has led to claim or
// apologise. The sheet goes last, once the base class has closed the screen that draws from it.
void WatchAndClaim::onClose() {
  spinner_.hide();
  Screen::onClose();
  textures().destroyTexture("endGamePopups");
}

}  // namespace quibbel::results
