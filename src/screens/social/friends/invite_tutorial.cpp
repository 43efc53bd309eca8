/*
 * Draws a heading and two toggles, each with an explanation that unfolds beneath it. A tap changes
 * the open flags and has `drawTopics` rebuild everything below the heading, so the flags are the
 * only state that lasts from one drawing to the next. The explanations show pictures of the real
 * controls among their words, and `lineUp` sets these side by side once a line has all its pieces.
 */
#include "screens/social/friends/invite_tutorial.h"

#include <algorithm>

#include "screens/social/friends/search_bar.h"
#include "screens/social/friends/sheet.h"
#include "ui/factories.h"

namespace quibbel::social {
namespace {

constexpr double kFirstToggleY = 150;
constexpr double kLineWidth = 820;
constexpr double kPieceGap = 20;
/// Pictures of controls are paler than the controls.
constexpr double kPictureAlpha = 0.75;
/// Keeps the paler button's white caption readable.
constexpr Color kPictureRim = Color::hex(0x178A57);

/// Sets the pieces of each line side by side from its origin, and shrinks all alike to fit.
void lineUp(std::initializer_list<Group> lines) {
  // Starting from the allowed width means that lines are shrunk but never enlarged. If the longest
  // line measures 1000, all are scaled by 820 / 1000 = 0.82; if each fits, the scale is 1.
  double widest = kLineWidth;
  for (const Group& line : lines) {
    // Cancels the gap before the first piece, whose left edge so lands on 0. Pieces 300 and 200
    // wide then span 0 to 300 and 320 to 520.
    double end = -kPieceGap;
    for (const DisplayObject& piece : line.children()) {
      // Moves by the left edge and not by the position, since pieces may be anchored differently.
      piece.moveBy({end + kPieceGap - piece.bounds().left(), 0});
      end = piece.bounds().right();
    }
    widest = std::max(widest, end);
  }
  for (const Group& line : lines) line.setScale(kLineWidth / widest);
}

}  // namespace

InviteTutorial::InviteTutorial(Config& config, const Group& parent, Point at, bool infoForm)
    : Screen(config, parent),
      atlas_(textures().getTexture("friends")),
      infoForm_(infoForm),
      installedOpen_(infoForm),
      notInstalledOpen_(infoForm) {
  group_.setPosition(at);
  addHeading();
  drawTopics();
}

void InviteTutorial::addHeading() {
  TextParams heading{
      .text = "How to play with friends?", .fontSize = 60, .color = kSun, .maxWidth = 690};
  if (!infoForm_) {
    const Image picture = atlas_.newImageRect(group_, "Infoiconup", {.at = {-400, 0}});
    heading.at = {picture.bounds().right() + 30, 0};
    heading.anchor = kAnchorLeft;
  }
  newText(config_, group_, heading);
}

void InviteTutorial::drawTopics() {
  topics_.remove();
  topics_ = newGroup(group_);
  double y = kFirstToggleY;
  // The explanation is drawn before its toggle, which then lies over the panel's upper edge.
  const double unfolded = installedOpen_ ? createQblInstalledBase(y) : 0;
  addToggle("When My Friends have Quibbel Installed", y, installedOpen_, notInstalledOpen_);
  // Pushes the second toggle below whatever is unfolded. With a button 150 high and a panel 500
  // high it moves down by 165 + 475 = 640, and with the panel closed by 165 alone.
  y += 1.1 * atlas_.getWidthHeight("howtoplaybuttonup").height + 0.95 * unfolded;
  if (notInstalledOpen_) createNotInstalledQblBase(y);
  addToggle("When My Friends doesn't have Quibbel", y, notInstalledOpen_, installedOpen_);
}

void InviteTutorial::addToggle(const std::string& caption, double y, bool& open, bool& other) {
  const Image toggle = atlas_.newImageRect(
      topics_, open ? "howtoplaybuttondown" : "howtoplaybuttonup", {.at = {0, y}});
  newText(config_, topics_,
          {.text = caption, .at = {-30, y - 6}, .fontSize = 52, .maxWidth = toggle.width() - 150});
  // The flags are captured by reference and changed on a later tap, so callers must pass members
  // and not locals. In the plain form opening one explanation closes the other; closing one leaves
  // the other as it is.
  toggle.onTap(bound([this, &open, &other] {
    open = !open;
    if (open && !infoForm_) other = false;
    drawTopics();
    return true;
  }));
}

double InviteTutorial::createQblInstalledBase(double y) {
  const Image base = atlas_.newImageRect(topics_, "textbase", {.at = {0, y}, .anchor = kAnchorTop});
  const auto addStep = [&](const char* number, const char* text, double drop) {
    Group line = newGroup(topics_, {-kLineWidth / 2, y + drop});
    // The number is joined on after the translation, so that the text looked up stays the plain
    // sentence.
    addWords(line, number + translate(text));
    return line;
  };
  const Group first = addStep("1) ", "Search your Friends by their Username", 122);

  const Group bar = newGroup(topics_, {0, y + 216});
  const Rect area = Rect::around({}, {900, SearchBar::kHeight});
  addSearchTab(config_, bar, area);
  atlas_.newImageRect(bar, "closesearchup", {.at = {area.right() - 58, 0}}).setAlpha(kPictureAlpha);
  bar.setScale(0.8);

  const Group second = addStep("2) ", "Add them as Friend", 326);
  atlas_.newImageRect(second, "addrandomup", {.scale = 0.8}).setAlpha(kPictureAlpha);

  const Group third = addStep("3) ", "Invite them", 436);
  // A group of its own makes button and caption a single piece for `lineUp`, which would otherwise
  // set them side by side.
  const Group invite = newGroup(third);
  const Image button = atlas_.newImageRect(invite, "inviteup", {.scale = 0.8});
  newText(config_, invite,
          {.text = "Invite",
           .at = {0, -4},
           .fontSize = 48,
           .maxWidth = button.width() * 0.65,
           .outline = kPictureRim});
  invite.setAlpha(kPictureAlpha);
  addWords(third, translate("& Play together"));
  lineUp({first, second, third});
  return base.height();
}

void InviteTutorial::createNotInstalledQblBase(double y) {
  atlas_.newImageRect(topics_, "textbase", {.at = {0, y}, .h = 450, .anchor = kAnchorTop});
  newText(config_, topics_,
          {.text = "Share the game link for your friends to install Quibbel 2",
           .at = {0, y + 138},
           .fontSize = 55,
           .color = kInk,
           .width = kLineWidth,
           .maxHeight = 120});
  addShareButton(*this, topics_, {0, y + 262}, "addFriends_info_ShareBtn").setScale(0.85);

  const Group line = newGroup(topics_, {0, y + 375});
  addWords(line, translate("Add them as Friend"));
  atlas_.newImageRect(line, "addrandomup", {.scale = 0.8}).setAlpha(kPictureAlpha);
  addWords(line, translate("& Play together"));
  lineUp({line});
  line.setX(-line.bounds().width / 2);
}

void InviteTutorial::addWords(const Group& line, const std::string& translated) {
  // Callers pass text that is translated already, with or without a number in front, so it must
  // not be looked up again.
  newText(config_, line,
          {.text = translated, .fontSize = 55, .color = kInk, .dontTransalte = true});
}

}  // namespace quibbel::social
