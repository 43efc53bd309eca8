#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/time/runtime.h"

namespace quibbel {
namespace {

// How far a finger may stray during a tap.
constexpr double kTapReach = 40;

using Nodes = std::vector<std::shared_ptr<Node>>;

bool holds(const Nodes& nodes, const Node* node) {
  return std::ranges::any_of(nodes, [node](const auto& other) { return other.get() == node; });
}

// `at` is in the coordinates of the node's parent.
void collectHits(const std::shared_ptr<Node>& node, Point at, Nodes& hits) {
  const Node::Properties& properties = node->properties();
  if (!(properties.visible && properties.alpha > 0) && !node->listeners.hitWhileHidden) return;
  const auto toLocal = node->matrix().inverted();
  if (!toLocal) return;
  const Point local = toLocal->map(at);
  if (!node->admits(local)) return;
  const Nodes& children = node->children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    collectHits(*child, local, hits);
  }
  if (node->covers(local)) hits.push_back(node);
}

Nodes hitsAt(const Stage& stage, Point at) {
  Nodes hits;
  collectHits(stage.top().shared_from_this(), at, hits);
  return hits;
}

// The order in which an event at a point is offered: each object that is hit, then its groups.
Nodes routeAt(const Stage& stage, Point at) {
  Nodes route;
  for (const auto& hit : hitsAt(stage, at)) {
    for (Node* node = hit.get(); node && !holds(route, node); node = node->parent()) {
      route.push_back(node->shared_from_this());
    }
  }
  return route;
}

// Answers whether the event stops at this node. One that was removed along the way stops what it
// would have heard, so that a closing pop-up lets nothing through to the screen beneath.
template <class Listener, class Event>
bool offer(const Node& node, Listener Node::Listeners::*kind, const Event& event) {
  // A copy, since a listener may replace itself.
  const Listener listener = node.listeners.*kind;
  if (!listener) return node.listeners.swallows;
  return node.isRemoved() || listener(event);
}

}  // namespace

// One touch, from its beginning to its end.
class Input::Touch {
 public:
  Touch(Stage& stage, Point start) : stage_(stage), start_(start), last_(start) {}

  Point last() const { return last_; }

  TouchEvent advance(TouchPhase phase, Point at) {
    last_ = at;
    strayed_ = strayed_ || (at - start_).length() > kTapReach;
    return {phase, at, start_};
  }

  void deliver(const TouchEvent& event) {
    if (event.began()) return begin(event);
    if (taker_) {
      offer(*taker_, &Node::Listeners::watch, event);
      return;
    }
    for (const auto& watcher : Nodes(watchers_)) {
      if (takesOver(watcher, event)) return;
    }
    if (event.cancelled()) return cancelReceivers(event);
    offerTouch(event);
    if (event.ended() && !strayed_) offerTap(event.at);
  }

 private:
  void begin(const TouchEvent& event) {
    firstRoute_ = routeAt(stage_, event.at);
    for (const auto& node : firstRoute_) {
      for (Node* holder = node.get(); holder; holder = holder->parent()) {
        if (!holder->listeners.watch || holds(watchers_, holder)) continue;
        watchers_.push_back(holder->shared_from_this());
        if (takesOver(watchers_.back(), event)) return;
      }
      if (node->listeners.touch) receivers_.push_back(node);
      if (offer(*node, &Node::Listeners::touch, event)) return;
    }
  }

  void offerTouch(const TouchEvent& event) {
    if (const auto& captor = stage_.top().stage().captor) {
      if (const auto node = captor->lock()) offer(*node, &Node::Listeners::touch, event);
      return;
    }
    for (const auto& node : routeAt(stage_, event.at)) {
      if (offer(*node, &Node::Listeners::touch, event)) return;
    }
  }

  // The tap goes to what was there when the finger came down, never to what the touch has opened.
  void offerTap(Point at) {
    for (const auto& node : firstRoute_) {
      if (offer(*node, &Node::Listeners::tap, at)) return;
    }
  }

  bool takesOver(std::shared_ptr<Node> watcher, const TouchEvent& event) {
    const TouchListener watch = watcher->listeners.watch;
    if (watcher->isRemoved() || !watch || !watch(event) || event.cancelled()) return false;
    taker_ = watcher;
    const TouchEvent cancelled{TouchPhase::cancelled, event.at, start_};
    cancelReceivers(cancelled);
    for (const auto& other : std::exchange(watchers_, {})) {
      if (other != watcher) offer(*other, &Node::Listeners::watch, cancelled);
    }
    return true;
  }

  void cancelReceivers(const TouchEvent& cancelled) {
    const auto captor = std::exchange(stage_.top().stage().captor, std::nullopt);
    const auto captured = captor ? captor->lock() : nullptr;
    if (captured && !holds(receivers_, captured.get())) receivers_.push_back(captured);
    for (const auto& node : std::exchange(receivers_, {})) {
      offer(*node, &Node::Listeners::touch, cancelled);
    }
  }

  Stage& stage_;
  Point start_;
  Point last_;
  bool strayed_ = false;
  Nodes firstRoute_;
  /// Those who were told that the touch began.
  Nodes receivers_;
  Nodes watchers_;
  std::shared_ptr<Node> taker_;
};

Input::Input(Runtime& runtime, Stage& stage) : runtime_(runtime), stage_(stage) {}
Input::~Input() = default;

void Input::touchDown(Point at) {
  touchCancel();
  stage_.top().stage().captor.reset();
  touch_ = std::make_shared<Touch>(stage_, at);
  deliver(TouchPhase::began, at);
}

void Input::touchMove(Point at) { deliver(TouchPhase::moved, at); }
void Input::touchUp(Point at) { deliver(TouchPhase::ended, at); }

void Input::touchCancel() {
  if (touch_) deliver(TouchPhase::cancelled, touch_->last());
}

void Input::deliver(TouchPhase phase, Point at) {
  const auto touch = touch_;
  if (!touch) return;
  const TouchEvent event = touch->advance(phase, at);
  if (event.ended() || event.cancelled()) touch_.reset();
  runtime_.raise(touchEvent, event);
  runtime_.dispatch([&] { touch->deliver(event); });
}

void Input::wheel(Point at, Point notches) {
  runtime_.dispatch([&] {
    // Whatever would take a touch here shields what lies beneath it, though not its own groups.
    for (const auto& hit : hitsAt(stage_, at)) {
      bool shields = false;
      for (const Node* node = hit.get(); node; node = node->parent()) {
        const auto listener = node->listeners.wheel;
        if (listener && listener(notches)) return;
        shields = shields || node->listeners.swallows || node->listeners.touch;
      }
      if (shields) return;
    }
  });
}

void Input::key(KeyEvent event) {
  runtime_.raise(keyEvent, event);
  if (!event.handled) runtime_.dispatch([&] { callIfSet(defaultKeyAction, event); });
}

std::vector<DisplayObject> Input::objectsAt(Point at) const {
  std::vector<DisplayObject> objects;
  for (const auto& hit : hitsAt(stage_, at)) objects.emplace_back(hit);
  return objects;
}

DisplayObject Input::receiverAt(Point at) const {
  for (const auto& node : routeAt(stage_, at)) {
    const Node::Listeners& listeners = node->listeners;
    if (listeners.touch || listeners.tap || listeners.swallows) return DisplayObject(node);
  }
  return {};
}

void Input::clear() {
  touch_.reset();
  keyEvent.clear();
  touchEvent.clear();
  defaultKeyAction = nullptr;
}

}  // namespace quibbel
