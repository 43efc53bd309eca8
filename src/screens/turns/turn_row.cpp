/*
 * Draws one entry in the hub's list of turn-based games, either for an existing game or as an
 * offer to start a new one. The base picture and the buttons are laid out around the middle of the
 * row, and taps and releases run through the hub, which decides by its touch state or its gate
 * whether they count. What a row shows and allows follows from three questions settled first:
 * whose move it is, whether the opponent is still unknown, and whether the game was resigned.
 */
#include "screens/turns/turn_row.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "net/push_codes.h"
#include "screens/hub/game_list.h"
#include "screens/turns/match.h"
#include "screens/turns/turn_rules.h"
#include "ui/portrait.h"

namespace quibbel::turns {
namespace {

// From the middle of the row.
constexpr double kBadgeX = -412;
constexpr double kPortraitX = -285;
constexpr double kTextX = -195;
constexpr double kFriendX = 235;
constexpr double kActionX = 380;
/// The row's face lies above its lip.
constexpr double kFaceY = -4;

constexpr double kTextWidth = 365;
constexpr double kPortraitSize = 128;
constexpr Color kFaint = Color::hex(0x6F6890);
constexpr Color kYourMove = Color::hex(0x14834F);
constexpr double kBlinkTime = 1500;

}  // namespace

// A randomly chosen opponent stays unknown while it is not the player's move, even if the record
// already has an id; on the player's move only an empty id keeps them unknown. A resigned game
// cannot be played, whoever's move it is.
TurnRow::TurnRow(Config& config, gameList& hub, const TurnRowParams& params)
    : Screen(config, params.parent), hub_(hub), atlas_(textures().getTexture("gameSelection")) {
  const TurnGame& game = params.game;
  const std::string& opponent = game.opponentOf(profile().getUserID());
  const bool random = isRandomOpponent(game);
  const bool unknown = random && (!params.yourMove || opponent.empty());
  const bool playable = params.yourMove && !game.resigned;
  // The game is copied into the callback, since params is only a reference and need not outlive
  // the constructor.
  const Callback play = bound([this, game] {
    playGame(config_, game);
    buttonPress("turnBased_myTurn_startingGame");
  });

  group_.setPosition(params.at);
  // A tap on the row stops the hub's music even if the game cannot be played; only the start
  // depends on playable.
  addBase([this, playable, play] {
    hub_.removeGameMusic();
    if (playable) play();
  });
  addOpponent(game, unknown);
  addState(game, params.yourMove);
  if (!unknown) addFriendButton(opponent);
  // A playable game gets the join button. Otherwise the row offers onDelete, also for a resigned
  // game, but a random game that cannot be played gets neither.
  if (playable) {
    addButton("joingame", kActionX, hub_.onButtonDown(), hub_.gated(play));
  } else if (!random) {
    addButton("resign", kActionX, clickSound(), hub_.gated(params.onDelete));
  }
}

// The row and its button lead to the same findGame. The button goes through the hub's gate, while
// the row relies on the enableTouch check in addBase.
TurnRow::TurnRow(Config& config, gameList& hub, const Group& parent, Point at,
                 const Callback& findGame)
    : Screen(config, parent), hub_(hub), atlas_(textures().getTexture("gameSelection")) {
  group_.setPosition(at);
  addBase(findGame);
  atlas_.newImageRect(group_, "findnew", {.at = {-380, kFaceY}});
  for (const auto& [text, y, size, color] : {std::tuple("Find Someone New", -28.0, 50.0, kInk),
                                             std::tuple("Start new game", 32.0, 32.0, kFaint)}) {
    newText(config_, group_,
            {.text = text,
             .at = {-280, y},
             .fontSize = size,
             .color = color,
             .anchor = {0, 0.5},
             .maxWidth = 560});
  }
  addButton("joingame", kActionX, hub_.onButtonDown(), hub_.gated(findGame));
}

void TurnRow::addBase(Callback onTap) {
  atlas_.newImageRect(group_, "playerlist");
  // The tap counts as handled even while touch is disabled, though nothing is run then.
  group_.onTap(bound([this, onTap = std::move(onTap)] {
    if (hub_.enableTouch) {
      playSound(AudioManager::ALL_BUTTON);
      onTap();
    }
    return true;
  }));
}

void TurnRow::addOpponent(const TurnGame& game, bool unknown) {
  const Image badge = atlas_.newImageRect(group_, "turnscount", {.at = {kBadgeX, kFaceY}});
  newText(config_, group_,
          {.text = std::to_string(game.round),
           .at = badge.position(),
           .fontSize = 65,
           .maxWidth = badge.width() * 0.66,
           .maxHeight = badge.height() * 0.8});

  const PlayerDetails opponent = PlayerDetails::opponentIn(game, profile().getUserID());
  PlayerLook look = PlayerLook::of(opponent);
  // An unknown opponent is drawn as random and loses the VIP look, whatever the record says.
  look.random = unknown;
  look.vip = look.vip && !unknown;
  atlas_.newImageRect(group_, "frameavatar", {.at = {kPortraitX, kFaceY}});
  newPortrait(config_, group_, look, {.at = {kPortraitX, kFaceY}, .size = kPortraitSize});

  // The name stored with the game wins; the profile is asked only when that is empty.
  const std::string name =
      game.nametoview.empty() ? profile().getUserNameToView(opponent.uid) : game.nametoview;
  // addLine shows its text untranslated, so that a player's name is never looked up. Fixed wording
  // must therefore be translated by the caller, as here.
  addLine(unknown ? translate("Random Player") : name, -50, 50, kInk);
}

void TurnRow::addState(const TurnGame& game, bool yourMove) {
  // Resignation replaces both the move and the age, and its one line sits at 18, between their
  // places at 2 and 48.
  if (game.resigned) return addLine(translate("User resigned"), 18, 40, kCoral);
  addLine(translate(yourMove ? "your move" : "their move"), 2, 40, yourMove ? kYourMove : kGrape);
  const Age age = Age::between(game.last_modified, runtime_.epochSeconds());
  addLine(listedAge(age, [this](std::string_view text) { return translate(text); }), 48, 35,
          kFaint);
}

void TurnRow::addLine(const std::string& text, double y, double fontSize, Color color) {
  newText(config_, group_,
          {.text = text,
           .at = {kTextX, y},
           .fontSize = fontSize,
           .color = color,
           .anchor = {0, 0.5},
           .maxWidth = kTextWidth,
           .dontTransalte = true});
}

void TurnRow::addFriendButton(const std::string& uid) {
  // The button appears only if getTurnListFirstTime holds, both players are logged in, and the
  // opponent is not yet a friend.
  if (!profile().getTurnListFirstTime() || !profile().isLoggedinUser() ||
      !ProfileManager::isHeLoggedinUser(uid) || findFriend(profile().getfriends().friends, uid)) {
    return;
  }
  // The button is kept in a member so that its own release can hide it. A tick then takes its
  // place, which leaves no second request to send from this row.
  friendButton_ = addButton(
      "addrandom", kFriendX, hub_.onButtonDown(), bound([this, uid] {
        buttonPress("turnBased_sendFriendReq");
        friendButton_.setVisible(false);
        atlas_.newImageRect(group_, "tick", {.at = {kFriendX, kFaceY}});
        database().msgDifferentiator(Json::object({{"msgType", push::FRND_RQST},
                                                   {"msg", "Request"},
                                                   {"fromUserName", profile().getUserName()},
                                                   {"friendUid", uid}}));
      }));
}

// Both frames come from one stem: "resign" gives "resignup" and "resigndown". New art has to
// follow this naming.
Button TurnRow::addButton(const std::string& art, double x, Callback onPress, Callback onRelease) {
  return newButton(config_, {.parent = group_,
                             .sheet = atlas_,
                             .defaultFrame = art + "up",
                             .overFrame = art + "down",
                             .at = {x, kFaceY},
                             .onPress = std::move(onPress),
                             .onRelease = std::move(onRelease)});
}

void TurnRow::markAsNew() {
  const Text label = newText(
      config_, group_,
      {.text = "New", .at = {kFriendX, kFaceY}, .fontSize = 55, .color = kCoral, .maxWidth = 125});
  // A third of the time fading in, a third staying, and a third fading out.
  const auto blink = [label](double at) { label.setAlpha(std::min({1.0, 3 * at, 3 * (1 - at)})); };
  // At a tenth of the cycle the label's alpha is 0.3, from a third to two thirds it is 1, and at
  // nine tenths it is 0.3 again. A cancel can come at any point of the fade, so onCancel puts the
  // label back to full strength.
  animate(label, {.time = kBlinkTime,
                  .iterations = 0,
                  .tag = kBlinkTag,
                  .onProgress = blink,
                  .onCancel = [label] { label.setAlpha(1); }});
}

}  // namespace quibbel::turns
