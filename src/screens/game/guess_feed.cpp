/*
 * Turns each `guessLine` into a coloured line of text on a bubble and stacks the lines with the
 * newest on top. `guessed` is the way in: it makes room, moves the older lines down, then has
 * `entryFor` choose wording and style and `newLine` build the scene objects. `lines_` runs in the
 * same order as the screen, newest at the front.
 */
#include "screens/game/guess_feed.h"

#include "core/audio_manager.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/scene/shape.h"
#include "screens/game/wording.h"
#include "ui/factories.h"
#include "ui/palette.h"

namespace quibbel::game {
namespace {

struct Style {
  Color color;
  double fontSize;
  /// Each line has a bubble on which its colour can be read, whatever is drawn behind it.
  Color bubble;
};

constexpr Color kDarkBubble = Color::hex(0x1B1438);
constexpr Style kCorrect{{0.364, 0.956, 0.047}, 50, kDarkBubble};
constexpr Style kNotice{{0.686, 0.69, 0.572}, 35, kDarkBubble};
constexpr Style kGuess{{0.3, 0, 0.5}, 40, kLilac};

constexpr double kBubblePadding = 20;
// Four units less than the line step, so that neighbouring bubbles do not touch: 56 - 4 = 52.
constexpr double kBubbleHeight = GuessFeed::kLineHeight - 4;

}  // namespace

struct GuessFeed::Entry {
  std::string text;
  Style style;
};

GuessFeed::GuessFeed(Config& config, const Group& parent, Point topLeft, double width)
    : Screen(config, parent), width_(width) {
  group_.setPosition(topLeft);
}

// The order of the cases matters: a right guess is settled first, so its word is never printed,
// and notices come before the guest rule, so they are worded alike for everyone.
GuessFeed::Entry GuessFeed::entryFor(const guessLine& line) const {
  const std::string name = displayName(config_, line.name);
  const bool mine = line.Uid == profile().getUserID();
  if (line.bool_) {
    return {mine ? translate("You have guessed!!") : name + translate(" have guessed!!"), kCorrect};
  }
  if (line.pt == "used a hint" || line.pt == "extended time") {
    const char* blank = globals().newLang == "zh" ? "" : " ";
    // The flags tell a real notice from a player who typed the same words: that guess has neither
    // flag set and gets the colon of an ordinary guess.
    return {name + (line.hint || line.extendTime ? blank : " : ") + translate(line.pt), kNotice};
  }
  // What guests type is shown to nobody else.
  if (!mine && !ProfileManager::isHeLoggedinUser(line.Uid)) {
    return {name + ' ' + translate("made an incorrect guess"), kNotice};
  }
  // A guess that is a game word has travelled in English.
  return {name + " : " + config_.class_.TRANSLATIONS->getWord(line.pt), kGuess};
}

Group GuessFeed::newLine(const Entry& entry) const {
  Group line = newGroup(group_, {0, kLineHeight / 2});
  const Text text = newText(config_, line,
                            {.text = entry.text,
                             .at = {kBubblePadding, -1},
                             .fontSize = entry.style.fontSize,
                             .color = entry.style.color,
                             .align = Align::left,
                             .anchor = kAnchorLeft,
                             .maxWidth = width_ - 2 * kBubblePadding,
                             .maxHeight = 1.5 * kLineHeight,
                             .dontTransalte = true});
  // The bubble is made after the text because it needs the measured width: a text 200 wide gets a
  // bubble of 240. It must then go to the back, or it would cover the text.
  newRect(line, {.size = {text.width() + 2 * kBubblePadding, kBubbleHeight},
                 .fill = entry.style.bubble,
                 .cornerRadius = kBubbleHeight / 2,
                 .anchor = kAnchorLeft})
      .toBack();
  return line;
}

void GuessFeed::guessed(const guessLine& line) {
  // The oldest line goes before the shift, so no more than five are ever held. Their centres lie
  // at 28, 84, 140, 196 and 252 below the top.
  if (lines_.size() == kLines) {
    lines_.back().remove();
    lines_.pop_back();
  }
  for (const Group& older : lines_) older.moveBy({0, kLineHeight});
  lines_.push_front(newLine(entryFor(line)));
  playSound(line.bool_ ? AudioManager::INGAME_GUESSED : AudioManager::CHAT_RECEIVE);
}

}  // namespace quibbel::game
