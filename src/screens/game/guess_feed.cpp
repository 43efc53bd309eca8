#include "screens/game/guess_feed.h"

#include "core/audio_manager.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "screens/game/wording.h"
#include "ui/factories.h"
#include "ui/palette.h"

namespace quibbel::game {
namespace {

struct Style {
  Color color;
  double fontSize;
  /// Sets the line off from the paper, and from a drawing behind it.
  Color rim;
  double rimWidth;
};

constexpr Style kCorrect{{0.364, 0.956, 0.047}, 50, kInk, 3};
constexpr Style kNotice{{0.686, 0.69, 0.572}, 35, {0.4, 0.4, 0.32}, 0.8};
constexpr Style kGuess{{0.3, 0, 0.5}, 40, kWhite, 3};

}  // namespace

struct GuessFeed::Entry {
  std::string text;
  Style style;
};

GuessFeed::GuessFeed(Config& config, const Group& parent, Point topLeft, double width)
    : Screen(config, parent), width_(width) {
  group_.setPosition(topLeft);
}

GuessFeed::Entry GuessFeed::entryFor(const guessLine& line) const {
  const std::string name = displayName(config_, line.name);
  const bool mine = line.Uid == profile().getUserID();
  if (line.bool_) {
    return {mine ? translate("You have guessed!!") : name + translate(" have guessed!!"), kCorrect};
  }
  if (line.pt == "used a hint" || line.pt == "extended time") {
    const char* blank = globals().newLang == "zh" ? "" : " ";
    return {name + (line.hint || line.extendTime ? blank : " : ") + translate(line.pt), kNotice};
  }
  // What guests type is shown to nobody else.
  if (!mine && !ProfileManager::isHeLoggedinUser(line.Uid)) {
    return {name + ' ' + translate("made an incorrect guess"), kNotice};
  }
  // A guess that is a game word has travelled in English.
  return {name + " : " + config_.class_.TRANSLATIONS->getWord(line.pt), kGuess};
}

void GuessFeed::guessed(const guessLine& line) {
  if (lines_.size() == kLines) {
    lines_.back().remove();
    lines_.pop_back();
  }
  for (const Text& older : lines_) older.moveBy({0, kLineHeight});

  const Entry entry = entryFor(line);
  lines_.push_front(newText(config_, group_,
                            {.text = entry.text,
                             .at = {0, kLineHeight / 2},
                             .fontSize = entry.style.fontSize,
                             .color = entry.style.color,
                             .align = Align::left,
                             .anchor = kAnchorLeft,
                             .maxWidth = width_,
                             .maxHeight = 1.5 * kLineHeight,
                             .dontTransalte = true}));
  lines_.front().setOutline(entry.style.rim, entry.style.rimWidth);
  playSound(line.bool_ ? AudioManager::INGAME_GUESSED : AudioManager::CHAT_RECEIVE);
}

}  // namespace quibbel::game
