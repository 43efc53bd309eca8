/*
 * Shows a party as six slots in three columns and two rows, rebuilt from the whole member list at
 * each draw. Members take the first slots in the order of the list, and the slots left over get
 * invite buttons. All of it goes into one group, which draw empties first, so no picture from an
 * earlier draw may be relied on afterwards. The mute switch of a member works on the portrait's
 * frame, and the highlight marks the first free slot.
 */
#include "screens/social/party/member_slots.h"

#include "data/profile_manager.h"
#include "screens/social/party/mute_switch.h"
#include "screens/social/voice/webrtc.h"
#include "ui/factories.h"
#include "ui/portrait.h"
#include "ui/wording.h"

namespace quibbel::party {
namespace {

constexpr std::size_t kColumns = 3;
constexpr std::size_t kSlots = 6;
constexpr Size kCell{320, MemberSlots::kHeight / 2};
constexpr double kFrameY = 90;
constexpr Point kNameOffset{0, 112};
constexpr int kNameLimit = 9;
constexpr double kHighlightFade = 700;
constexpr MuteIcons kMuteIcons{.member = "notmutedparty",
                               .mutedMember = "mutedparty",
                               .microphone = "noimutedmicparty",
                               .mutedMicrophone = "mutedmicparty"};

// The group stands at the middle of the slots' upper edge, so the middle column has x = 0. Slot 0
// lies at (-320, 90), and slot 4, in column 1 and row 1, at (0, 230 + 90 = 320).
Point placeOf(std::size_t slot) {
  const int column = static_cast<int>(slot % kColumns);
  const int row = static_cast<int>(slot / kColumns);
  return {(column - 1) * kCell.width, row * kCell.height + kFrameY};
}

}  // namespace

MemberSlots::MemberSlots(Config& config, Screen& screen, Point top, Callback onAddMore)
    : Component(config, screen),
      atlas_(textures().getTexture("party")),
      group_(newGroup(screen.group(), top)),
      onAddMore_(std::move(onAddMore)) {}

void MemberSlots::draw(const std::vector<partyMember>& members) {
  group_.removeChildren();
  // Drawn before the slots, so that the invite button lies in front of its highlight. With one
  // member the highlight is at slot 1, with none at slot 0.
  if (members.size() < 2 && profile().isLoggedinUser()) addHighlight(placeOf(members.size()));
  // Runs over the slots, not the members: a seventh member would not be drawn.
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    if (slot < members.size()) {
      addMember(members[slot], placeOf(slot));
    } else {
      // The callback is handed over as a copy, since the other free slots and later draws need it
      // too.
      newAddMoreButton(config_, group_, placeOf(slot), onAddMore_);
    }
  }
}

void MemberSlots::addMember(const partyMember& member, Point at) {
  const Image frame = atlas_.newImageRect(group_, "playerframeold", {.at = at});
  newPortrait(config_, group_, PlayerLook::of(member), {.at = at, .size = frame.width() * 0.9});
  // The frame was drawn before the portrait but still takes the taps for the switch, which also
  // reads the frame's bounds to place its icon.
  config_.ui.open<MuteSwitch>(
      MuteSwitchParams{.parent = group_,
                       .frame = frame,
                       .sheet = atlas_,
                       .icons = kMuteIcons,
                       .uid = member.uid,
                       .place = "party",
                       .onNoPermission = bound([this] { config_.class_.WEBRTC->initLib(true); })});
  newText(config_, group_,
          {.text = cutName(member.name, kNameLimit),
           .at = at + kNameOffset,
           .maxWidth = kCell.width - 20,
           .dontTransalte = true});
}

void MemberSlots::addHighlight(Point at) {
  highlighterImage_ =
      textures().getTexture("friends").newImageRect(group_, "highlightinvite", {.at = at});
  // The fade starts from invisible, rises to full and falls back within 1400, twice the fade time.
  highlighterImage_.setAlpha(0);
  animate(
      highlighterImage_,
      {.time = 2 * kHighlightFade, .alpha = 1, .easing = Easing::continuousLoop, .iterations = 0});
}

DisplayObject newAddMoreButton(Config& config, const Group& parent, Point at, Callback onRelease) {
  return newButton(config, {.parent = parent,
                            .sheet = config.libs.TEXTURE_MANAGER->getTexture("party"),
                            .defaultFrame = "addmoreup",
                            .overFrame = "addmoredown",
                            .at = at,
                            .onRelease = std::move(onRelease)});
}

}  // namespace quibbel::party
