#include "screens/game/turn_header.h"

#include "engine/base/strings.h"
#include "ui/factories.h"
#include "ui/palette.h"

namespace quibbel::game {
namespace {

/// The middle of the strip under the tiles.
constexpr double kLineY = 252;
/// On the panel below the canvas.
constexpr double kPanelRowY = 200;
constexpr double kControlInset = 90;
constexpr double kLineMargin = 180;
constexpr Color kLineColor{0.38, 0.36, 0.46};

}  // namespace

TurnHeader::TurnHeader(Config& config, const RoundSetup& setup, const TurnHeaderParams& params)
    : Screen(config, setup.upper), atlas_(setup.atlas), topbar_(setup.topbar) {
  const double right = topbar_.width - kControlInset;
  if (setup.isDrawer) {
    const double middle = topbar_.height / 2;
    addDrawerLines(setup, params.opponent);
    addRoundBadge(group_, {kControlInset, middle}, params.round);
    addButton("sendup", "senddown", {right - 10, middle}, params.onSend);
    return;
  }

  const std::string line =
      setup.isWatching()
          ? translate("You're watching") + ' ' + sub(params.opponent, 1, 16) + ' ' +
                translate("guess")
          : translate("You are guessing") + sub(params.opponent, 1, 13) + translate("'s drawing");
  opponentLine_ = addLine(line, kLineY, 44, kLineColor);
  verdict_ = newGroup(group_);
  newPortrait(config, setup.lower, params.opponentLook,
              {.at = {topbar_.width / 2, kPanelRowY}, .size = 220});
  addRoundBadge(setup.lower, {topbar_.width - 112, kPanelRowY}, params.round);
  if (setup.isWatching()) {
    forwardBtn_ = addButton("skipup", "skipdown", {right, kLineY}, params.onSkip);
    forwardBtn_.setVisible(false);
  } else {
    addButton("backicon", "backicondown", {kControlInset, kLineY}, params.onBack);
    addButton("closeicon", "closeicondown", {right, kLineY}, params.onGiveUp);
  }
}

void TurnHeader::addDrawerLines(const RoundSetup& setup, const std::string& opponent) {
  const bool isName = opponent != translate("Random player");
  addLine(translate("You are drawing for") + ' ' + (isName ? sub(opponent, 1, 12) : opponent), 95,
          44, kLineColor);
  addLine(setup.word, 195, 96, kInk);
}

Text TurnHeader::addLine(std::string text, double y, double fontSize, Color color) {
  return newText(config_, group_,
                 {.text = std::move(text),
                  .at = {topbar_.width / 2, y},
                  .fontSize = fontSize,
                  .color = color,
                  .maxWidth = topbar_.width - 2 * kLineMargin,
                  .dontTransalte = true});
}

DisplayObject TurnHeader::addButton(const std::string& up, const std::string& down, Point at,
                                    Callback onRelease) {
  return newButton(config_, {.parent = group_,
                             .sheet = atlas_,
                             .defaultFrame = up,
                             .overFrame = down,
                             .at = at,
                             .onPress = clickSound(),
                             .onRelease = std::move(onRelease)});
}

void TurnHeader::addRoundBadge(const Group& parent, Point at, int round) {
  const Image badge = atlas_.newImageRect(parent, "turnbase", {.at = at});
  newText(
      config_, parent,
      {.text = std::to_string(round), .at = at, .fontSize = 56, .maxWidth = badge.width() * 0.7});
}

void TurnHeader::showVerdict(Verdict verdict, const char* wrongText) {
  verdict_.removeChildren();
  opponentLine_.setVisible(verdict == Verdict::none);
  if (verdict == Verdict::none) return;
  const bool right = verdict == Verdict::right;
  const double centre = topbar_.width / 2;
  atlas_.newImageRect(
      verdict_, right ? "greenwoodbase" : "redwoodbase",
      {.at = {centre, topbar_.height}, .w = topbar_.width, .anchor = kAnchorBottom});
  createText(config_, verdict_, right ? "Correct!" : wrongText, {centre, kLineY}, 64);
}

}  // namespace quibbel::game
