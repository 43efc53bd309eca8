/*
 * Lays out the strip above and the panel below the canvas for a turn-based turn. The constructor
 * picks one of three layouts, for the drawer, the watcher or the guesser. The layout decides which
 * handles get filled: sendBtn_ for the drawer, forwardBtn_ for the watcher, opponentLine_ and
 * verdict_ for the two who do not draw. TurnPlay supplies the callbacks behind the buttons and
 * later switches the parts through the show methods.
 */
#include "screens/game/turn_header.h"

#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "ui/factories.h"
#include "ui/palette.h"

namespace quibbel::game {
namespace {

/// The middle of the strip under the tiles.
constexpr double kLineY = 188;
/// On the panel below the canvas.
constexpr double kPanelRowY = 165;
constexpr double kPanelInset = 130;
constexpr double kControlInset = 100;
constexpr double kLineMargin = 200;
constexpr Color kLineColor{0.38, 0.36, 0.46};

// A player on that panel.
constexpr double kPlayerInset = 240;
constexpr double kPortraitSize = 200;
constexpr Point kRoleMarkAt{100, -70};
constexpr double kRoleMarkSize = 96;
constexpr double kNameDrop = 145;
constexpr double kNameWidth = 400;
constexpr double kWaitingRise = 30;
// Height at the foot of the watcher's panel that is left out when the players are centred, for the
// skip button.
constexpr double kSkipRoom = 136;

}  // namespace

// `setup` is kept by reference and must outlive the header; `params` is copied.
TurnHeader::TurnHeader(Config& config, const RoundSetup& setup, const TurnHeaderParams& params)
    : Screen(config, setup.upper),
      setup_(setup),
      params_(params),
      atlas_(setup.atlas),
      width_(setup.topbar.width) {
  if (setup.isDrawer) {
    addDrawerControls();
  } else {
    setup.isWatching() ? addWatcherControls() : addGuesserControls();
    verdict_ = newGroup(group_);
  }
}

void TurnHeader::addDrawerControls() {
  const std::string& opponent = params_.opponent;
  // The translated "Random player" is a phrase and is shown whole; a real name is cut to 12
  // characters.
  const bool isName = opponent != translate("Random player");
  addLine(translate("You are drawing for") + ' ' + (isName ? sub(opponent, 1, 12) : opponent), 56,
          44, kLineColor);
  addLine(setup_.word, 140, 92, kInk);
  addRoundBadge(group_, {kControlInset, kHeaderHeight / 2}, kLineColor);
  sendBtn_ = addButton(group_, "sendup", "senddown", {width_ - kControlInset, kHeaderHeight / 2},
                       params_.onSend);
}

void TurnHeader::addGuesserControls() {
  opponentLine_ = addLine(
      translate("You are guessing") + sub(params_.opponent, 1, 13) + translate("'s drawing"),
      kLineY, 40, kLineColor);
  const Group& panel = setup_.lower;
  const double right = width_ - kPanelInset;
  addPlayer(panel, {width_ / 2, kPanelRowY}, params_.opponentLook, params_.opponent, true);
  addRoundBadge(panel, {right, kPanelRowY}, kLilac);
  addButton(panel, "backicon", "backicondown", {kPanelInset, setup_.bottomRowY}, params_.onBack);
  addButton(panel, "closeicon", "closeicondown", {right, setup_.bottomRowY}, params_.onGiveUp);
}

void TurnHeader::addWatcherControls() {
  opponentLine_ = addLine(
      translate("You're watching") + ' ' + sub(params_.opponent, 1, 16) + ' ' + translate("guess"),
      kLineY, 40, kLineColor);
  // Centres the players in the height above the skip button: a bottomRowY of 536 gives (536 - 136)
  // / 2 = 200.
  addLineUp(setup_.lower, (setup_.bottomRowY - kSkipRoom) / 2);
  forwardBtn_ = addButton(setup_.lower, "skipup", "skipdown", {width_ / 2, setup_.bottomRowY},
                          params_.onSkip);
  // Hidden until TurnPlay begins the watching, so there is no skipping before then.
  forwardBtn_.setVisible(false);
}

void TurnHeader::addWaitingPanel(const Group& overlay) {
  const Group panel = newGroup(overlay, setup_.lower.position());
  // The panel's y is measured within `overlay`, so the base ends at the screen's foot only if the
  // overlay starts at the screen's top.
  const double height = screenHeight() - panel.y();
  atlas_.newImageRect(panel, "toolsbase", {.w = width_, .h = height, .anchor = kAnchorTopLeft});
  addLineUp(panel, height / 2 - kWaitingRise);
}

void TurnHeader::addLineUp(const Group& panel, double y) {
  // A watcher looks at a drawing of their own, so they get the drawing icon just as the drawer
  // does; for a guesser it goes to the opponent.
  const bool ownDrawing = setup_.isDrawer || setup_.isWatching();
  addPlayer(panel, {kPlayerInset, y}, PlayerLook::mine(config_), profile().getUserName(),
            ownDrawing);
  addRoundBadge(panel, {width_ / 2, y}, kLilac);
  addPlayer(panel, {width_ - kPlayerInset, y}, params_.opponentLook, params_.opponent, !ownDrawing);
}

void TurnHeader::addPlayer(const Group& panel, Point at, const PlayerLook& look,
                           const std::string& name, bool draws) {
  newPortrait(config_, panel, look, {.at = at, .size = kPortraitSize});
  atlas_.newImageRect(panel, draws ? "drawingicon" : "guessicon",
                      {.at = at + kRoleMarkAt, .w = kRoleMarkSize, .h = kRoleMarkSize});
  newText(config_, panel,
          {.text = name,
           .at = at + Point{0, kNameDrop},
           .fontSize = 46,
           .maxWidth = kNameWidth,
           .dontTransalte = true});
}

// Takes text that is already translated and joined with names, hence no further translation. A
// strip 1080 wide leaves it 1080 - 2 * 200 = 680.
Text TurnHeader::addLine(std::string text, double y, double fontSize, Color color) {
  return newText(config_, group_,
                 {.text = std::move(text),
                  .at = {width_ / 2, y},
                  .fontSize = fontSize,
                  .color = color,
                  .maxWidth = width_ - 2 * kLineMargin,
                  .dontTransalte = true});
}

DisplayObject TurnHeader::addButton(const Group& parent, const std::string& up,
                                    const std::string& down, Point at, Callback onRelease) {
  return newButton(config_, {.parent = parent,
                             .sheet = atlas_,
                             .defaultFrame = up,
                             .overFrame = down,
                             .at = at,
                             .onPress = clickSound(),
                             .onRelease = std::move(onRelease)});
}

// `at` lies between the two parts: the base with the number is 24 below it, the caption 62 above.
void TurnHeader::addRoundBadge(const Group& parent, Point at, Color captionColor) {
  const Image badge = atlas_.newImageRect(parent, "turnbase", {.at = at + Point{0, 24}});
  newText(config_, parent,
          {.text = std::to_string(params_.round),
           .at = badge.position(),
           .fontSize = 56,
           .maxWidth = badge.width() * 0.7});
  newText(config_, parent,
          {.text = "Turn",
           .at = at - Point{0, 62},
           .fontSize = 38,
           .color = captionColor,
           .maxWidth = 140});
}

// Not for the drawer, who has neither the opponent line nor the verdict group. Each call empties
// the group first, so bars do not pile up, and the opponent line gives way because the verdict
// text stands at the same kLineY.
void TurnHeader::showVerdict(Verdict verdict, const char* wrongText) {
  verdict_.removeChildren();
  opponentLine_.setVisible(verdict == Verdict::none);
  if (verdict == Verdict::none) return;
  const bool right = verdict == Verdict::right;
  const double centre = width_ / 2;
  atlas_.newImageRect(verdict_, right ? "greenwoodbase" : "redwoodbase",
                      {.at = {centre, kHeaderHeight}, .w = width_, .anchor = kAnchorBottom});
  createText(config_, verdict_, right ? "Correct!" : wrongText, {centre, kLineY}, 50);
}

}  // namespace quibbel::game
