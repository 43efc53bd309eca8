// A player's eyes and hands.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "core/translations.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/bitmap.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"
#include "engine/widgets/keyboard.h"
#include "tests/support/player.h"
#include "tests/support/world.h"

namespace quibbel::test {
namespace {

// Whatever fills this share of the screen counts as a veil, or as another screen.
constexpr double kCoveringShare = 0.6;
// Something that never stops moving is tapped after this many milliseconds all the same.
constexpr double kLongestSettling = 1000;

// A hidden or fully transparent group hides all that is in it. A parent is listed right before its
// descendants, and findAll relies on that order.
void collectShown(const DisplayObject& object, std::vector<DisplayObject>& found) {
  if (!object.isVisible() || object.alpha() <= 0) return;
  found.push_back(object);
  for (const DisplayObject& child : object.asGroup().children()) collectShown(child, found);
}

/// Where an object stands in the order of drawing: its index in each group from the top down.
std::vector<std::ptrdiff_t> depthOf(DisplayObject object) {
  // The path starts at the root, so comparing two paths as vectors compares their places in the
  // drawing order. For example {0, 2} comes before {0, 2, 1}, its child, and both come before {0,
  // 3}.
  std::vector<std::ptrdiff_t> path;
  for (; object.parent(); object = object.parent()) {
    const auto siblings = object.parent().children();
    path.insert(path.begin(),
                std::find(siblings.begin(), siblings.end(), object) - siblings.begin());
  }
  return path;
}

// An object counts as inside itself. When the parents run out without meeting the group, `object`
// is empty and the answer is no.
bool isInside(DisplayObject object, const DisplayObject& group) {
  while (object && object != group) object = object.parent();
  return static_cast<bool>(object);
}

double areaOf(const Rect& rect) { return rect.width * rect.height; }

}  // namespace

std::vector<DisplayObject> Player::visibleObjects() const {
  std::vector<DisplayObject> found;
  collectShown(engine_->stage().sceneLayer(), found);
  collectShown(engine_->stage().root(), found);
  return found;
}

// Judges by the middle of the object's visible part alone; an object with no visible part counts
// as covered. On a stage of 1000 by 600 a veil needs an area of 360,000: a panel of 800 by 500 can
// cover, one of 800 by 400 cannot.
bool Player::isCovered(const DisplayObject& object) const {
  const Rect bounds = object.visibleBounds();
  if (bounds.empty()) return true;
  const Stage& stage = engine_->stage();
  for (const DisplayObject& other : engine_->input().objectsAt(bounds.centre())) {
    if (areaOf(other.visibleBounds()) < kCoveringShare * stage.width() * stage.height()) continue;
    // A layer that only catches taps hides nothing.
    if (other.node()->ink().empty()) continue;
    // The first large object with ink decides. It does not cover a thing that it is or belongs to,
    // nor one that is drawn after it, as a background is drawn before the buttons on it.
    return !isInside(other, object) && depthOf(other) > depthOf(object);
  }
  return false;
}

std::vector<DisplayObject> Player::findAll(const std::string& label) const {
  // A label without a translation stands for itself, so names and texts already in the player's
  // language can be looked up too.
  const std::string* form = config().class_.TRANSLATIONS->translationOf(label);
  const std::string& translated = form ? *form : label;
  std::vector<DisplayObject> found;
  for (const DisplayObject& object : visibleObjects()) {
    const Text text = object.asText();
    const bool matches =
        object.name() == label || (text && (text.text() == label || text.text() == translated));
    // A button and the image in it have one name, and count once.
    const bool counted = !found.empty() && isInside(object, found.back());
    if (matches && !counted && !isCovered(object)) found.push_back(object);
  }
  // Heights are rounded so that small offsets do not upset a row: middles at 99.8 and 100.2 both
  // count as 100, and the left one comes first. Equal places keep the order in which they were
  // collected.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    const Point first = a.contentBounds().centre();
    const Point second = b.contentBounds().centre();
    return std::pair(std::round(first.y), first.x) < std::pair(std::round(second.y), second.x);
  });
  return found;
}

// The fragment is compared with the text as shown; unlike in findAll, no translation is looked up.
bool Player::seesPart(const std::string& fragment) const {
  return std::ranges::any_of(visibleObjects(), [&](const DisplayObject& object) {
    return object.asText().text().find(fragment) != std::string::npos && !isCovered(object);
  });
}

// A text is listed by its words and anything else by its name. Empty labels are left out, and
// repeated ones are listed once.
std::vector<std::string> Player::labels() const {
  std::vector<std::string> all;
  for (const DisplayObject& object : visibleObjects()) {
    std::string label = object.asText() ? object.asText().text() : object.name();
    const bool known = std::ranges::find(all, label) != all.end();
    if (!label.empty() && !known && !isCovered(object)) all.push_back(std::move(label));
  }
  return all;
}

std::vector<DisplayObject> Player::controls() const {
  std::vector<DisplayObject> found;
  for (const DisplayObject& object : visibleObjects()) {
    // An object without a touch or tap listener of its own is passed over, even if its parent has
    // one. The rest must be what receives a touch at their middle, which leaves out those lying
    // under another control.
    if (const auto& own = object.node()->listeners; !own.touch && !own.tap) continue;
    const Rect bounds = object.visibleBounds();
    if (!bounds.empty() && engine_->input().receiverAt(bounds.centre()) == object)
      found.push_back(object);
  }
  return found;
}

std::shared_ptr<Bitmap> Player::picture(double scale) const {
  return engine_->stage().captureFor(*options_.display * scale);
}

DisplayObject Player::waitFor(const std::string& label, double patience) {
  waitUntil(
      '"' + label + '"', [&] { return sees(label); }, patience);
  return findAll(label).front();
}

void Player::waitUntilGone(const std::string& label, double patience) {
  waitUntil(
      "the end of \"" + label + '"', [&] { return !sees(label); }, patience);
}

void Player::waitUntil(const std::string& what, const std::function<bool()>& done,
                       double patience) {
  // Patience is measured in the world's time, in milliseconds. Running out of it ends in an
  // exception, so whoever returns from here may rely on the condition.
  if (!world_.advanceUntil(done, patience)) giveUp(what);
}

// `target` holds the middle seen at the last look, and the tap waits until two looks in a row
// agree. With middles at x = 100, 104 and 104 the third look passes; the first never does, as
// there is nothing to compare it with. `settling` grows only while the thing is there, so a late
// arrival still gets its full time to come to rest.
void Player::tap(const std::string& label, int index) {
  std::optional<Point> target;
  double settling = 0;
  waitUntil('"' + label + "\" to tap", [&] {
    const auto found = findAll(label);
    if (index >= std::ssize(found)) return false;
    const Point at = found[index].visibleBounds().centre();
    settling += kFrameTime;
    return std::exchange(target, at) == at || settling > kLongestSettling;
  });
  tapAt(*target);
}

void Player::tapAt(Point at) { drag({at}); }

// The list must not be empty. Time advances by a frame after the touch, after each move and after
// the release, so three points take four frames and a tap takes two.
void Player::drag(const std::vector<Point>& points) {
  Input& input = engine_->input();
  input.touchDown(points.front());
  world_.advance(kFrameTime);
  for (const Point& point : std::span(points).subspan(1)) {
    input.touchMove(point);
    world_.advance(kFrameTime);
  }
  input.touchUp(points.back());
  world_.advance(kFrameTime);
}

// The wait lets a field gain the focus after a tap. pressEnter and clearField do not wait, so they
// need a field that has it already.
void Player::type(const std::string& text) {
  allowText(text);
  waitUntil("a text field with the focus", [this] { return engine_->keyboard().isUp(); });
  engine_->keyboard().type(text);
  world_.advance(kFrameTime);
}

void Player::pressEnter() {
  engine_->keyboard().press(EditKey::enter);
  world_.advance(kFrameTime);
}

void Player::clearField() {
  engine_->keyboard().press(EditKey::selectAll);
  engine_->keyboard().press(EditKey::backspace);
  world_.advance(kFrameTime);
}

// The key is held for a frame, so that press and release reach the client in separate frames.
void Player::pressBack() {
  for (const KeyPhase phase : {KeyPhase::down, KeyPhase::up}) {
    engine_->input().key({.name = "back", .phase = phase});
    world_.advance(kFrameTime);
  }
}

void Player::minimise() {
  engine_->runtime().raise(engine_->runtime().appEvent, AppEvent::suspend);
  world_.advance(kFrameTime);
}

void Player::restore() {
  engine_->runtime().raise(engine_->runtime().appEvent, AppEvent::resume);
  world_.advance(kFrameTime);
}

void Player::giveUp(const std::string& what) const {
  // The process and the seed are in the file name, so that players and test processes running side
  // by side do not overwrite one another's pictures.
  const auto file = std::filesystem::temp_directory_path() /
                    fmt::format("quibbel-stuck-{}-{}.png", getpid(), seed_);
  std::ofstream(file, std::ios::binary) << picture(0.5)->encodePng();
  throw std::runtime_error(fmt::format("Player {} waited in vain for {}, and sees ({}):\n{}", seed_,
                                       what, file.string(), fmt::join(labels(), " | ")));
}

}  // namespace quibbel::test
