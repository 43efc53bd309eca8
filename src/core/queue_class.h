// A double-ended queue on which popping too much is an error, not undefined behaviour.
#pragma once

#include <deque>
#include <stdexcept>
#include <utility>

namespace quibbel {

template <class Item>
class QueueClass {
 public:
  void pushleft(Item item) { items_.push_front(std::move(item)); }
  void pushright(Item item) { items_.push_back(std::move(item)); }
  Item popleft() { return take(filled().begin()); }
  Item popright() { return take(filled().end() - 1); }

 private:
  std::deque<Item>& filled() {
    if (items_.empty()) throw std::runtime_error("queue is empty");
    return items_;
  }

  Item take(typename std::deque<Item>::iterator place) {
    Item item = std::move(*place);
    items_.erase(place);
    return item;
  }

  std::deque<Item> items_;
};

}  // namespace quibbel
