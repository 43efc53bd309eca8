#include "screens/social/party/mute_switch.h"

#include <algorithm>

#include "data/profile_manager.h"
#include "screens/social/party/party_class.h"
#include "screens/social/voice/webrtc.h"

namespace quibbel {
namespace {

constexpr Point kIconInset{-12, -14};

}  // namespace

MuteSwitch::MuteSwitch(Config& config, MuteSwitchParams params)
    : Screen(config, params.parent), params_(std::move(params)) {
  params_.frame.swallowTouches();
  if (hasPermission()) {
    muted_ = std::ranges::count(profile().getMutedUids(), params_.uid) > 0;
    params_.frame.onTap(bound([this] {
      toggle();
      return true;
    }));
  }
  showIcon();
}

bool MuteSwitch::hasPermission() const {
  return config_.class_.WEBRTC && config_.class_.WEBRTC->checkPermission();
}

void MuteSwitch::toggle() {
  muted_ = !muted_;
  if (const auto party = partyClass::getInstance(config_)) {
    party->muteRemoteUsersAudio(params_.uid, muted_, params_.place);
  }
  std::vector<std::string> muted = profile().getMutedUids();
  std::erase(muted, params_.uid);
  if (muted_) muted.push_back(params_.uid);
  profile().setMutedUids(std::move(muted));
  showIcon();
  callIfSet(params_.onChange);
}

void MuteSwitch::showIcon() {
  std::string icon = muted_ ? "muted" : "notmuted";
  if (params_.uid == profile().getUserID()) icon += "mic";
  const Rect frame = params_.frame.bounds();
  group_.removeChildren();
  params_.sheet.newImageRect(group_, icon,
                             {.at = Point{frame.right(), frame.bottom()} + kIconInset});
}

}  // namespace quibbel
