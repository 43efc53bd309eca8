/*
 * Turns a tap on a member's frame into a change of the profile's list of muted uids, and shows the
 * result as an icon. That list is the record of who is muted: isMuted looks it up afresh, so
 * several switches for one uid agree once redrawn. The permission, however, is read only at
 * construction.
 */
#include "screens/social/party/mute_switch.h"

#include <algorithm>

#include "data/profile_manager.h"
#include "screens/social/party/party_class.h"
#include "screens/social/voice/webrtc.h"

namespace quibbel {
namespace {

constexpr Point kIconInset{-12, -14};

}  // namespace

// The parent is read from params before they are moved, as the base class is initialised first;
// the body must use params_.
MuteSwitch::MuteSwitch(Config& config, MuteSwitchParams params)
    : Screen(config, params.parent),
      params_(std::move(params)),
      hasPermission_(config.class_.WEBRTC->checkPermission()) {
  params_.frame.swallowTouches();
  params_.frame.onTap(bound([this] {
    hasPermission_ ? toggle() : callIfSet(params_.onNoPermission);
    return true;
  }));
  showIcon();
}

bool MuteSwitch::isMuted() const {
  return !hasPermission_ || std::ranges::count(profile().getMutedUids(), params_.uid) > 0;
}

void MuteSwitch::toggle() {
  std::vector<std::string> muted = profile().getMutedUids();
  // Erasing doubles as the test: if nothing was erased, the member was not muted, and this tap
  // mutes.
  const bool mutes = std::erase(muted, params_.uid) == 0;
  if (mutes) muted.push_back(params_.uid);
  if (const auto party = partyClass::getInstance(config_)) {
    party->muteRemoteUsersAudio(params_.uid, mutes, params_.place);
  }
  profile().setMutedUids(std::move(muted));
  // The icon is chosen from the profile's list, so the new list has to be stored first.
  showIcon();
  callIfSet(params_.onChange);
}

void MuteSwitch::showIcon() {
  const MuteIcons& icons = params_.icons;
  const char* icon = isMuted() ? icons.mutedMember : icons.member;
  // The player's own slot shows a microphone in place of the member icon.
  if (params_.uid == profile().getUserID()) {
    icon = isMuted() ? icons.mutedMicrophone : icons.microphone;
  }
  const Rect frame = params_.frame.bounds();
  group_.removeChildren();
  params_.sheet.newImageRect(group_, icon,
                             {.at = Point{frame.right(), frame.bottom()} + kIconInset});
}

}  // namespace quibbel
