/*
 * Lets a player pick another one, tick one or two reasons, add details and send the report. The
 * constructor draws only the frame and headings, and playersList adds the parts that take input.
 * Touches and ticks change the selected uid and the two flags, and updateSubmit turns these into
 * the state of the submit button. submit sends them with the typed details, and a reply ends in
 * finish, which closes the card and an open scoreboard.
 */
#include "screens/results/reportplayer_class.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/scene/shape.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text_field.h"
#include "screens/results/scoreboard_class.h"
#include "ui/factories.h"
#include "ui/guarded_wait.h"
#include "ui/palette.h"
#include "ui/portrait.h"

namespace quibbel {
namespace {

// From the card's middle.
constexpr Point kTitle{0, -750};
constexpr Point kPrompt{0, -625};
constexpr Point kSlots[] = {{-310, -445}, {0, -445}, {310, -445}, {-155, -185}, {155, -185}};
constexpr Point kDrawingReason{-228, 80};
constexpr Point kMessageReason{228, 80};
constexpr Point kDetails{0, 345};
constexpr Point kSubmit{-228, 590};
constexpr Point kCancel{228, 590};

/// From a slot's middle.
constexpr Point kName{0, 76};
constexpr Size kNamePlate{252, 58};

constexpr double kVeilAlpha = 0.9;
constexpr double kPortraitShare = 0.84;
constexpr Color kDimmedName{0.309, 0.309, 0.309};

}  // namespace

std::shared_ptr<reportplayerClass> reportplayerClass::create(Config& config,
                                                             reportCardParams params) {
  // An open card keeps its own players and group; the params passed here are then dropped.
  if (auto open = getInstance(config)) return open;
  return config.ui.open<reportplayerClass>(std::move(params));
}

std::shared_ptr<reportplayerClass> reportplayerClass::getInstance(Config& config) {
  return config.ui.instance<reportplayerClass>();
}

reportplayerClass::reportplayerClass(Config& config, reportCardParams params)
    : Screen(config), params_(std::move(params)), atlas_(textures().getTexture("reportplayer")) {
  if (params_.group) params_.group.insert(group_);
  // Done before any slot is drawn, so the player's own row takes none of the five places.
  std::erase_if(params_.playerslist,
                [this](const PlayerRow& player) { return player.uid == profile().getUserID(); });
  newVeil(config, group_, kVeilAlpha);
  card_ =
      newGroup(group_, {screenCentre().x, screenHeight() / (profile().getRemoveAdd() ? 2 : 1.8)});
  atlas_.newImageRect(card_, "reportframe");
  const Image plate = atlas_.newImageRect(card_, "reporttitle", {.at = kTitle});
  newText(config, card_,
          {.text = "Report Player",
           .at = kTitle - Point{0, 8},
           .fontSize = 66,
           .maxWidth = plate.width() * 0.72});
  newText(config, card_,
          {.text = "Pick a player to report", .at = kPrompt, .fontSize = 48, .maxWidth = 880});
}

// Three players fill the first three places and leave two with the empty art; from the sixth on,
// players are not drawn. Nothing here clears an earlier drawing, so this is to run once for a
// card.
void reportplayerClass::playersList() {
  for (std::size_t i = 0; i < std::size(kSlots); ++i) {
    if (i < params_.playerslist.size()) {
      addSlot(params_.playerslist[i], kSlots[i]);
    } else {
      atlas_.newImageRect(card_, "reportplayerempty", {.at = kSlots[i]});
    }
  }
  addReason("abusivedrawing", "Abusive drawing", kDrawingReason, drawing_);
  addReason("abusivemsg", "Abusive message", kMessageReason, message_);
  addDetailsBox();
  addButtons();
}

void reportplayerClass::addSlot(const PlayerRow& player, Point at) {
  const Group slot = newGroup(card_, at);
  const Image frame = atlas_.newImageRect(slot, "unselectedframe");
  const double side = textures().getTexture("friends").getWidthHeight("suggestedframe").width;
  newPortrait(
      config_, slot, PlayerLook::of(player),
      {.at = {0, -32}, .size = side * kPortraitShare, .mask = "images/mask/avatarmasklobby.jpg"});
  // reportedList must not be null here. A player already in it gets the reported art and no touch
  // handler, so cannot be selected. The list is read only now, while the slot is built.
  if (std::ranges::count(*params_.reportedList, player.uid) > 0) {
    atlas_.newImageRect(slot, "reportedframe");
  } else {
    frame.onTouchEnded(bound([this, uid = player.uid] { select(uid); }));
  }
  const Shape plate = newRect(
      slot,
      {.at = kName, .size = kNamePlate, .fill = kLilac, .cornerRadius = kNamePlate.height / 2});
  plate.setVisible(false);
  const Text name = newText(config_, slot,
                            {.text = player.nametoview.empty() ? player.uid : player.nametoview,
                             .at = kName,
                             .maxWidth = frame.width() * 0.8,
                             .dontTransalte = true});
  const Image selected = atlas_.newImageRect(slot, "selectedframe");
  selected.setVisible(false);
  slots_.push_back(
      {.uid = player.uid, .selectedFrame = selected, .name = name, .namePlate = plate});
}

// The selection moves but is never cleared. Of players a, b and c, touching b gives b the frame
// and a white name, while a and c turn grey on their plates. Players already reported are in
// slots_ too and are dimmed with the rest. The plates stay hidden until the first selection.
void reportplayerClass::select(const std::string& uid) {
  selectedUid_ = uid;
  for (const Slot& slot : slots_) {
    slot.selectedFrame.setVisible(slot.uid == uid);
    slot.name.setColor(slot.uid == uid ? kWhite : kDimmedName);
    slot.namePlate.setVisible(slot.uid != uid);
  }
  updateSubmit();
}

// The reference ticked must be to a member, because the button's handler keeps it and flips it
// long after this returns.
void reportplayerClass::addReason(const std::string& art, const std::string& label, Point at,
                                  bool& ticked) {
  const Size size = atlas_.getWidthHeight(art + "up");
  // Puts the tick 24 in from the upper left corner. For art of 400 by 200 at (-228, 80) that is
  // (-228 - 176, 80 - 76) = (-404, 4).
  const Image tick = atlas_.newImageRect(
      card_, "reporttick", {.at = at - Point{size.width / 2 - 24, size.height / 2 - 24}});
  tick.setVisible(false);
  newButton(config_, {.parent = card_,
                      .sheet = atlas_,
                      .defaultFrame = art + "up",
                      .overFrame = art + "down",
                      .at = at,
                      .txt = label,
                      .txtFontSize = 44,
                      .txtY = 54,
                      .onRelease = bound([this, tick, &ticked] {
                        ticked = !ticked;
                        tick.setVisible(ticked);
                        updateSubmit();
                      })});
  // The handler needs the tick, so it is made before the button and has to be raised above it
  // afterwards.
  tick.toFront();
}

void reportplayerClass::addDetailsBox() {
  const Image area = atlas_.newImageRect(card_, "moretxtarea", {.at = kDetails});
  newTextField(config_.engine, card_,
               {.at = kDetails,
                .size = {area.width() * 0.96, area.height() * 0.92},
                .fontSize = 42,
                .color = kWhite,
                .multiLine = true,
                .onEdit = bound(&reportplayerClass::onEdit)});
  hint_ = newText(config_, card_,
                  {.text = "Type any additional details here",
                   .at = kDetails,
                   .fontSize = 42,
                   .color = kLilac.withAlpha(0.7),
                   .maxWidth = area.width() * 0.9});
}

void reportplayerClass::onEdit(const EditEvent& event) {
  details_ = event.text;
  // The hint goes when editing begins and comes back when a later event finds the box empty, for
  // example after the last letter is deleted.
  hint_.setVisible(event.phase != EditPhase::began && event.text.empty());
  if (event.phase == EditPhase::ended) touchCatcher_.remove();
  if (event.phase != EditPhase::began) return;
  touchCatcher_.remove();
  touchCatcher_ = newHitArea(group_, screenCentre(), stage().size());
  touchCatcher_.onTouch(bound([this](const TouchEvent& touch) {
    if (touch.began()) config_.dismissKeyboard();
    return false;
  }));
}

void reportplayerClass::addButtons() {
  buttons_ = newGroup(card_);
  const ButtonParams submit{.parent = buttons_,
                            .sheet = atlas_,
                            .defaultFrame = "submitup",
                            .overFrame = "submitdown",
                            .at = kSubmit,
                            .txt = "Submit",
                            .onPress = clickSound(),
                            .onRelease = bound(&reportplayerClass::submit)};
  newButton(config_, submit);
  greySubmit_ = newGreyCover(config_, submit);
  newButton(config_, {.parent = buttons_,
                      .sheet = atlas_,
                      .defaultFrame = "cancelup",
                      .overFrame = "canceldown",
                      .at = kCancel,
                      .txt = "Cancel",
                      .onPress = clickSound(AudioManager::CLOSE_BTN),
                      .onRelease = bound([this] {
                        buttonPress("gamescene_playerReport_cancel");
                        hide();
                      })});
}

// A player and at least one reason are needed; details are optional. With a player selected,
// ticking one reason lifts the cover and unticking it brings it back.
void reportplayerClass::updateSubmit() const {
  greySubmit_.setVisible(selectedUid_.empty() || !(drawing_ || message_));
}

// The store callback holds the shared list and its own copy of the uid, and touches nothing of the
// card. The uid added there makes the next card draw that player as reported.
void reportplayerClass::submit() {
  buttonPress("gamescene_playerReport_submit");
  // Hidden while the request runs, so that a second report cannot be sent meanwhile. Only a
  // failure shows them again, with the selection and ticks kept.
  buttons_.setVisible(false);
  // A failed report leaves the player unmarked, so that it can be sent again.
  database().userReport(
      {.reporter_id = profile().getUserID(),
       .reported_id = selectedUid_,
       .report_drawing = drawing_,
       .report_msg = message_,
       .message = details_},
      waitFor(*this, {.onReply = bound(&reportplayerClass::finish),
                      .onFailure = bound([this] { buttons_.setVisible(true); }),
                      .store = [reported = params_.reportedList,
                                uid = selectedUid_](const Json&) { reported->push_back(uid); },
                      .indicator = {.at = card_.position() + Point{0, kSubmit.y}}}));
}

// Reached only by a reply. Cancelling goes through hide and leaves the scoreboard open.
void reportplayerClass::finish() {
  destroy();
  if (const auto board = scoreboardClass::getInstace(config_)) board->destroy();
}

}  // namespace quibbel
