/*
 * Puts a speech bubble over the board at the sender's row and takes it away again. show() looks
 * both players up in the ranking, has pickMessage() choose the words and newBubble() build the
 * group, and then leaves the rest to two animations and a timer. The bubbles are kept by sender
 * uid for isShowing(). show() doesn't ask it, so a caller that wants one bubble per sender has to
 * do so first.
 */
#include "screens/results/appreciations.h"

#include <array>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/shape.h"
#include "screens/results/inter_score_board.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/wording.h"

namespace quibbel::results {
namespace {

// Kinds count from 1, so kind 1 is the first row. Keep six entries in each: a shorter row would
// still compile, and pick() could then draw a null pointer.
constexpr std::array<std::array<const char*, 6>, 5> kPools = {{
    {"Good try mate", "That was close", "Good luck next time", "Oops!", "Hard luck",
     "Don't give up"},
    {"Greetings", "Good Day", "Howdy", "Nice to meet you", "Lets have fun", "How are you"},
    {"Wow", "That's Incredible", "The drawing was so good", "Exceptional art", "Nice drawing",
     "Great job"},
    {"Amazing guess", "That was very prompt", "Marvellous", "Good guess", "That's a great guess",
     "Cheers mate"},
    {"Yo! Thats awesome", "Congratulations pal", "Tremendous performance",
     "Hard fought victory mate", "I am happy for you", "Good game, well played"},
}};
// Counted like a kind, not like an index: 5 means kPools[4].
constexpr int kWinnersPool = 5;

constexpr int kNameLimit = 10;
constexpr double kBoxHeight = 84;
constexpr double kPadding = 32;
// 84 * 1.4 = 117.6, more than the height of the box, so the risen box has left the place where it
// started.
constexpr double kRise = kBoxHeight * 1.4;
/// The box starts left of the sender's portrait, at which the arrow points.
constexpr double kLeftShare = 0.1;
constexpr double kArrowX = 135;

constexpr double kRiseTime = 200;
constexpr double kStayTime = 3000;
constexpr double kFadeTime = 300;

}  // namespace

Appreciations::Appreciations(Screen& board, const Ranking& ranking, bool isFinal)
    : Component(board.config(), board),
      parent_(board.group()),
      ranking_(ranking),
      isFinal_(isFinal) {}

// Entries aren't erased when a bubble goes, so finding the sender isn't enough and the handle is
// tested as well. contains() comes first because at() throws for an unknown key.
bool Appreciations::isShowing(const std::string& sender) const {
  return bubbles_.contains(sender) && bubbles_.at(sender);
}

void Appreciations::show(const appreciationParams& params) {
  const Ranking::Row* sender = ranking_.find(params.uidS);
  const Ranking::Row* receiver = ranking_.find(params.uidR);
  // Only the sender is essential, since the bubble is placed by the sender's row. pickMessage()
  // accepts a null receiver.
  if (!sender) return;
  const Point start{screenWidth() * kLeftShare, sender->line->group().y()};
  const Group bubble = newBubble(start, pickMessage(params.expVal, receiver),
                                 receiver ? cutName(receiver->line->playerName(), kNameLimit) : "");
  bubbles_[params.uidS] = bubble;
  animate(bubble, {.time = kRiseTime, .y = start.y - kRise, .easing = Easing::outBack});
  // The fade runs from 3000 to 3300, counted from the start of the rise, and the removal below is
  // timed for its end. Change the two together.
  animate(bubble, {.time = kFadeTime, .delay = kStayTime, .alpha = 0});
  after(kStayTime + kFadeTime, [bubble] { bubble.remove(); });
}

// A receiver whose score equals that of the first entry counts as a winner, so players who tie for
// first place are all congratulated.
std::string Appreciations::pickMessage(int kind, const Ranking::Row* receiver) const {
  const std::vector<ScoreRow>& scores = ranking_.scoreList();
  if (isFinal_ && receiver && !scores.empty()) {
    const auto entry = std::ranges::find(scores, receiver->line->uid(), &ScoreRow::uid);
    if (entry != scores.end() && entry->score == scores.front().score) kind = kWinnersPool;
  }
  // A kind such as 0 or 6 falls back to 1. Without this the index below would leave the array.
  if (kind < 1 || kind > static_cast<int>(kPools.size())) kind = 1;
  return config_.engine.random().pick(kPools[kind - 1]);
}

Group Appreciations::newBubble(Point at, const std::string& message, const std::string& name) {
  Group bubble = newGroup(parent_, at);
  bubble.setName("appreciation");
  // A square turned by 45 degrees, whose lower corner serves as the pointer.
  const Shape arrow =
      newRect(bubble, {.at = {kArrowX, kBoxHeight / 2 - 6}, .size = {40, 40}, .fill = kInk});
  arrow.setRotation(45);
  // The width is provisional: it can be set only after both texts have been measured.
  const Shape box = newRect(bubble, {.size = {kBoxHeight, kBoxHeight},
                                     .fill = kInk,
                                     .cornerRadius = kBoxHeight / 2,
                                     .anchor = kAnchorLeft});
  // The x at which the next text begins. With texts 200 and 150 wide it goes from 32 to 232 to
  // 382, and the box becomes 414 wide.
  double right = kPadding;
  for (const auto& [words, colour] :
       {std::pair(message + ", ", kWhite), std::pair(name + "!", kSun)}) {
    // The limit keeps the left margin free on the right as well. On a screen 1000 wide with at.x =
    // 100, the first text may take 1000 - 200 - 32 = 768.
    const Text text = newText(config_, bubble,
                              {.at = {right, 0},
                               .fontSize = 40,
                               .color = colour,
                               .anchor = kAnchorLeft,
                               .maxWidth = screenWidth() - 2 * at.x - right});
    text.setText(words);
    right += text.width();
  }
  box.setWidth(right + kPadding);
  return bubble;
}

}  // namespace quibbel::results
