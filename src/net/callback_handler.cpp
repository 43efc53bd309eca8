#include "net/callback_handler.h"

#include "engine/base/callback.h"

namespace quibbel::net {

std::uint32_t CallbackHandler::register_(ReplyCallback callback) {
  count_ = count_ % kLastId + 1;
  callbacks_[count_] = std::move(callback);
  return count_;
}

ReplyCallback CallbackHandler::getCallback(std::uint32_t id) const {
  const auto waiting = callbacks_.find(id);
  return waiting == callbacks_.end() ? nullptr : waiting->second;
}

void CallbackHandler::callback(std::uint32_t id, const Json& data) {
  const ReplyCallback waiting = getCallback(id);
  // It goes first, so that one that throws is not left to answer a second response.
  unregister(id);
  callIfSet(waiting, data);
}

}  // namespace quibbel::net
