#include "screens/game/turn_header.h"

#include "engine/base/strings.h"
#include "ui/factories.h"
#include "ui/palette.h"

namespace quibbel::game {
namespace {

/// The middle of the strip under the tiles.
constexpr double kLineY = 188;
/// On the panel below the canvas.
constexpr double kPanelRowY = 180;
constexpr double kPanelInset = 130;
constexpr double kControlInset = 100;
constexpr double kLineMargin = 180;
constexpr Color kLineColor{0.38, 0.36, 0.46};

}  // namespace

TurnHeader::TurnHeader(Config& config, const RoundSetup& setup, const TurnHeaderParams& params)
    : Screen(config, setup.upper), atlas_(setup.atlas), width_(setup.topbar.width) {
  const double right = width_ - kControlInset;
  if (setup.isDrawer) {
    const double middle = kHeaderHeight / 2;
    addDrawerLines(setup, params.opponent);
    addRoundBadge(group_, {kControlInset, middle}, params.round);
    addButton(group_, "sendup", "senddown", {right, middle}, params.onSend);
    return;
  }

  const std::string line =
      setup.isWatching()
          ? translate("You're watching") + ' ' + sub(params.opponent, 1, 16) + ' ' +
                translate("guess")
          : translate("You are guessing") + sub(params.opponent, 1, 13) + translate("'s drawing");
  opponentLine_ = addLine(line, kLineY, 40, kLineColor);
  verdict_ = newGroup(group_);
  newPortrait(config, setup.lower, params.opponentLook,
              {.at = {width_ / 2, kPanelRowY}, .size = 220});
  addRoundBadge(setup.lower, {width_ - kPanelInset, kPanelRowY}, params.round);
  const double y = setup.bottomRowY;
  if (setup.isWatching()) {
    forwardBtn_ = addButton(setup.lower, "skipup", "skipdown", {width_ / 2, y}, params.onSkip);
    forwardBtn_.setVisible(false);
  } else {
    addButton(setup.lower, "backicon", "backicondown", {kPanelInset, y}, params.onBack);
    addButton(setup.lower, "closeicon", "closeicondown", {width_ - kPanelInset, y},
              params.onGiveUp);
  }
}

void TurnHeader::addDrawerLines(const RoundSetup& setup, const std::string& opponent) {
  const bool isName = opponent != translate("Random player");
  addLine(translate("You are drawing for") + ' ' + (isName ? sub(opponent, 1, 12) : opponent), 56,
          44, kLineColor);
  addLine(setup.word, 140, 92, kInk);
}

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
  const double centre = width_ / 2;
  atlas_.newImageRect(verdict_, right ? "greenwoodbase" : "redwoodbase",
                      {.at = {centre, kHeaderHeight}, .w = width_, .anchor = kAnchorBottom});
  createText(config_, verdict_, right ? "Correct!" : wrongText, {centre, kLineY}, 50);
}

}  // namespace quibbel::game
